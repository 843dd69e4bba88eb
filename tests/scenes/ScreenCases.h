// ScreenCases: the screens every layout is checked on — 16:9, a wide 20:9 phone (whose canvas is
// shorter), a small 16:9 window, a 4:3 tablet (whose canvas is the narrowest and tallest), the
// 20:9 phone with a 90 px cut-out on its left, and a small dense 20:9 phone (450 dpi, a 5.8"
// screen) on which the canvas grows for the touch targets' size.
#pragma once

#include "engine/core/Screen.h"
#include "engine/ui/UiDrawList.h"

namespace rg::testing {

struct ScreenCase {
    const char* name;
    int width, height;
    ScreenInsets insets{};
    float dpi = 0.0f;  // unknown
};
inline constexpr ScreenCase kScreens[] = {{"16:9", 1920, 1080},
                                          {"20:9", 2400, 1080},
                                          {"small 16:9", 1280, 720},
                                          {"4:3", 1024, 768},
                                          {"20:9 with a notch on the left", 2400, 1080, {90, 0, 0, 0}},
                                          {"small 20:9 phone at 450 dpi", 2400, 1080, {}, 450.0f}};

// Makes the current engine's screen this one.
inline void show(const ScreenCase& screen) {
    Screen::setSize(screen.width, screen.height);
    Screen::setSafeInsets(screen.insets);
    Screen::setDpi(screen.dpi);
}

// Back to the plain 16:9 screen the other tests expect.
inline void showTheDefaultScreen() {
    show(kScreens[0]);
}

// Where the UI must keep to, in window pixels: the screen less its insets.
inline UiRect safeArea(const ScreenCase& screen) {
    const ScreenInsets& i = screen.insets;
    return {float(i.left), float(i.top), float(screen.width - i.left - i.right),
            float(screen.height - i.top - i.bottom)};
}

}  // namespace rg::testing
