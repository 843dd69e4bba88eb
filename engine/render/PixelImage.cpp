/*
 * Reads, shrinks and saves RGBA8 pictures held as tightly packed rows, top row first.
 */
#include "engine/render/PixelImage.h"

#include <system_error>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace rg {

glm::u8vec4 PixelImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
    // Widened to size_t before multiplying, so a large picture does not overflow int. In a picture
    // 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

PixelImage shrink(const PixelImage& image, int factor) {
    if (factor < 2) return image;
    PixelImage small;
    // Integer division drops the incomplete blocks: width 5 with factor 2 gives 2 columns and
    // leaves out source column 4. A picture smaller than the factor comes out empty.
    small.width = image.width / factor;
    small.height = image.height / factor;
    small.rgba.resize(static_cast<std::size_t>(small.width) * static_cast<std::size_t>(small.height) * 4);
    const unsigned int cells = static_cast<unsigned int>(factor * factor);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            unsigned int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const glm::u8vec4 p = image.at(x * factor + dx, y * factor + dy);
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                }
            }
            std::uint8_t* out = small.rgba.data() + (static_cast<std::size_t>(y) * small.width + x) * 4;
            // Adding half the cell count rounds to nearest instead of down: 10, 10, 11 and 11 sum
            // to 42, and (42 + 2) / 4 gives 11 where plain division would give 10.
            for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>((sum[c] + cells / 2) / cells);
        }
    }
    return small;
}

bool writePng(const std::filesystem::path& file, const PixelImage& image, std::string& error) {
    // The byte count must match the dimensions, because the PNG writer trusts width and height and
    // would read past a shorter buffer.
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "no picture to write to " + file.string();
        return false;
    }
    if (stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                       image.width * 4) == 0) {
        // The error_code overload keeps a failed removal, such as when no file was created, from
        // throwing in place of the write error reported below.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        error = "cannot write PNG " + file.string();
        return false;
    }
    return true;
}

}  // namespace rg
