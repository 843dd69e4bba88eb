/*
 * Scales points between reference and window pixels with the Screen's size at the time of the
 * call. The way back searches for a short decimal by running each candidate through the forward
 * scaling.
 */
#include "engine/input/ReferencePixels.h"

#include <charconv>

#include "engine/core/Screen.h"

namespace rg {

namespace {

float toWindow(double reference, int windowSize, double referenceSize) {
    return static_cast<float>(reference * windowSize / referenceSize);
}

// The exact quotient always comes back; a shorter number near it mostly does too.
double toReference(float window, int windowSize, double referenceSize) {
    const double exact = static_cast<double>(window) * referenceSize / windowSize;
    constexpr int kMostDigits = 17;
    // Tries 1 to 16 significant digits. In a window 1280 wide, x = 100 is exactly 150: one digit
    // gives 200, which scales to 133.3 and fails; two give 150, which scales back to 100.
    for (int digits = 1; digits < kMostDigits; ++digits) {
        char text[32];
        const auto written =
            std::to_chars(text, text + sizeof text, exact, std::chars_format::general, digits);
        double shorter = 0.0;
        std::from_chars(text, written.ptr, shorter);
        if (toWindow(shorter, windowSize, referenceSize) == window) return shorter;
    }
    return exact;
}

}  // namespace

glm::vec2 referenceToWindow(glm::dvec2 reference) {
    return {toWindow(reference.x, Screen::width(), kReferenceWidth),
            toWindow(reference.y, Screen::height(), kReferenceHeight)};
}

glm::dvec2 windowToReference(glm::vec2 window) {
    return {toReference(window.x, Screen::width(), kReferenceWidth),
            toReference(window.y, Screen::height(), kReferenceHeight)};
}

}  // namespace rg
