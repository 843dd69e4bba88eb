// PictureDifference: how far two PNG pictures the game wrote are apart, pixel by pixel.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace rg::testing {

struct PictureDifference {
    std::string error;          // set when a file cannot be read or the sizes differ
    std::size_t pixels = 0;     // pixels in each picture
    std::size_t differing = 0;  // pixels where some channel differs by more than the tolerance
    int largest = 0;            // the largest difference of one channel, 0..255
};

// Compares the colour channels of two PNG files; a channel within `tolerance` counts as equal.
PictureDifference comparePictures(const std::filesystem::path& a, const std::filesystem::path& b,
                                  int tolerance = 0);

}  // namespace rg::testing
