// PixelImage: an RGBA8 picture with its top row first, as read back from a frame or written to PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace rg {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom

    bool empty() const { return width <= 0 || height <= 0; }
    // The pixel at column x, row y (row 0 at the top) as 0..255 channels; (0,0,0,0) outside.
    glm::u8vec4 at(int x, int y) const;
};

// The picture `factor` times smaller each way, every pixel the average of the block it stands for
// (drawing large and shrinking smooths the edges). Rows and columns past the last whole block are
// dropped; a factor below 2 returns the picture as it is.
PixelImage shrink(const PixelImage& image, int factor);

// Writes `image` as a PNG, atomically (AtomicFileWriter.h): the file is the whole picture or is
// left as it was. False with `error` naming the file when the image is empty or the file cannot
// be written, a device, FIFO or folder in its place included.
bool writePng(const std::filesystem::path& file, const PixelImage& image, std::string& error);

}  // namespace rg
