/*
 * Keeps one engine's window figures in a ScreenState in that engine's context, so an EngineScreen
 * holds no values itself and two made for the same engine see the same ones. Sizes and density are
 * corrected as they are stored. Insets are stored raw and fitted on reading, so setSize and
 * setSafeInsets may come in either order.
 */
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

ScreenState& stateOf(Engine& engine) {
    return engine.context<ScreenState>();
}

// Two opposite insets cut back in proportion so that `side` keeps at least one pixel free.
void fitPair(int& a, int& b, int side) {
    a = std::max(a, 0);
    b = std::max(b, 0);
    const int room = side - 1;
    if (a + b <= room) return;
    const long long total = static_cast<long long>(a) + b;
    // With side 100, a 80 and b 40, room is 99 and a becomes 80 * 99 / 120 = 66; b takes the
    // remaining 33, so rounding down never loses a pixel of room.
    a = static_cast<int>(static_cast<long long>(a) * room / total);
    b = room - a;
}
}  // namespace

int EngineScreen::width() const {
    return stateOf(engine_).width;
}
int EngineScreen::height() const {
    return stateOf(engine_).height;
}

void EngineScreen::setSize(int width, int height) const {
    ScreenState& s = stateOf(engine_);
    s.width = std::max(width, 1);
    s.height = std::max(height, 1);
}

ScreenInsets EngineScreen::safeInsets() const {
    const ScreenState& s = stateOf(engine_);
    ScreenInsets fitted = s.insets;
    fitPair(fitted.left, fitted.right, s.width);
    fitPair(fitted.top, fitted.bottom, s.height);
    return fitted;
}

void EngineScreen::setSafeInsets(ScreenInsets insets) const {
    stateOf(engine_).insets = insets;
}

float EngineScreen::dpi() const {
    return stateOf(engine_).dpi;
}

void EngineScreen::setDpi(float dotsPerInch) const {
    stateOf(engine_).dpi = std::isfinite(dotsPerInch) && dotsPerInch > 0.0f ? dotsPerInch : 0.0f;
}

EngineScreen Screen::current() {
    return EngineScreen(Engine::current());
}

}  // namespace rg
