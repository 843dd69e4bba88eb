#include "engine/core/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace rg {

namespace {
struct ScreenState {
    int width = 1920;
    int height = 1080;
    ScreenInsets insets;
    float dpi = 0.0f;
};

ScreenState& state() {
    return Engine::current().context<ScreenState>();
}

// Two opposite insets cut back in proportion so that `side` keeps at least one pixel free.
void fitPair(int& a, int& b, int side) {
    a = std::max(a, 0);
    b = std::max(b, 0);
    const int room = side - 1;
    if (a + b <= room) return;
    const long long total = static_cast<long long>(a) + b;
    a = static_cast<int>(static_cast<long long>(a) * room / total);
    b = room - a;
}
}  // namespace

int Screen::width() {
    return state().width;
}
int Screen::height() {
    return state().height;
}

void Screen::setSize(int width, int height) {
    ScreenState& s = state();
    s.width = std::max(width, 1);
    s.height = std::max(height, 1);
}

ScreenInsets Screen::safeInsets() {
    const ScreenState& s = state();
    ScreenInsets fitted = s.insets;
    fitPair(fitted.left, fitted.right, s.width);
    fitPair(fitted.top, fitted.bottom, s.height);
    return fitted;
}

void Screen::setSafeInsets(ScreenInsets insets) {
    state().insets = insets;
}

float Screen::dpi() {
    return state().dpi;
}

void Screen::setDpi(float dotsPerInch) {
    state().dpi = std::isfinite(dotsPerInch) && dotsPerInch > 0.0f ? dotsPerInch : 0.0f;
}

}  // namespace rg
