#include "engine/render/PixelImage.h"

#include <system_error>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace rg {

glm::u8vec4 PixelImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool writePng(const std::filesystem::path& file, const PixelImage& image, std::string& error) {
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        error = "no picture to write to " + file.string();
        return false;
    }
    if (stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                       image.width * 4) == 0) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        error = "cannot write PNG " + file.string();
        return false;
    }
    return true;
}

}  // namespace rg
