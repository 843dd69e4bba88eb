/*
 * Reads, reduces and stores pictures held as one flat byte array, four bytes to a pixel. Shrinking
 * reads its source through the bounds-checked lookup, and writing encodes to memory first, so an
 * encoding failure never reaches the file.
 */
#include "engine/render/PixelImage.h"

#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/core/AtomicFileWriter.h"
#include "engine/core/PrintableText.h"

namespace rg {

glm::u8vec4 PixelImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
    // Widened before multiplying so a large picture cannot overflow int. At width 10, pixel (3, 2)
    // starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

PixelImage shrink(const PixelImage& image, int factor) {
    if (factor < 2) return image;
    PixelImage small;
    // Integer division drops the remainder: 5 columns at factor 2 give 2. A picture narrower than
    // the factor comes out with width 0, which counts as empty.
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
            // Adding half the divisor rounds to nearest. Four samples summing to 43 give (43 + 2)
            // / 4 = 11, where plain division would give 10.
            for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>((sum[c] + cells / 2) / cells);
        }
    }
    return small;
}

bool writePng(const std::filesystem::path& file, const PixelImage& image, std::string& error) {
    // The byte count must match the dimensions exactly, because the encoder reads height rows of
    // width * 4 bytes without knowing the vector's length.
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "no picture to write to " + printable(file.string());
        return false;
    }
    // Encoded in memory and written through the atomic writer: stb's own file writing does not
    // report a failed write or close, and a full disk would leave a cut-off picture in place.
    std::string bytes;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, image.rgba.data(),
                               image.width * 4) == 0) {
        error = "cannot encode the PNG for " + printable(file.string());
        return false;
    }
    std::string why;
    if (!writeFileAtomically(file, bytes, why)) {
        error = "cannot write PNG " + printable(file.string()) + ": " + why;
        return false;
    }
    return true;
}

}  // namespace rg
