/*
 * Decodes two picture files into pixel bytes and counts the pixels whose red, green or blue values
 * lie further apart than a tolerance, ending early with just the error set when a file cannot be
 * read or the sizes differ.
 */
#include "tests/scenes/PictureDifference.h"

#include <cstdlib>
#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace rg::testing {

namespace {

struct Picture {
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rgba{nullptr, stbi_image_free};
    int width = 0;
    int height = 0;
};

Picture load(const std::filesystem::path& file) {
    Picture picture;
    int channels = 0;
    // Asking for 4 channels makes stb lay out four bytes per pixel whatever the file holds. A
    // failed read returns null, which leaves rgba empty.
    picture.rgba.reset(stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4));
    return picture;
}

}  // namespace

PictureDifference comparePictures(const std::filesystem::path& a, const std::filesystem::path& b, int tolerance) {
    PictureDifference d;
    const Picture first = load(a);
    const Picture second = load(b);
    if (!first.rgba || !second.rgba) {
        d.error = "cannot read " + (first.rgba ? b : a).string();
        return d;
    }
    if (first.width != second.width || first.height != second.height) {
        d.error = "the pictures differ in size";
        return d;
    }
    d.pixels = static_cast<std::size_t>(first.width) * static_cast<std::size_t>(first.height);
    for (std::size_t p = 0; p < d.pixels; ++p) {
        bool differs = false;
        // The fourth byte, alpha, is not compared. With tolerance 2, (10, 20, 30) against (10, 23,
        // 30) gives a delta of 3, so the pixel counts once.
        for (std::size_t c = 0; c < 3; ++c) {
            const int delta = std::abs(int{first.rgba.get()[p * 4 + c]} - int{second.rgba.get()[p * 4 + c]});
            d.largest = std::max(d.largest, delta);
            differs = differs || delta > tolerance;
        }
        if (differs) ++d.differing;
    }
    return d;
}

}  // namespace rg::testing
