// The window as the app last reported it to the current engine: its size in pixels, the insets
// of its safe area (what display cut-outs and system bars leave free) and the display's density.
// 1920x1080 with no insets and an unknown density until then (headless runs). Each engine has its
// own.
#pragma once

namespace rg {

// Window pixels kept clear on each side.
struct ScreenInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ScreenInsets&) const = default;
};

class Screen {
  public:
    static int width();
    static int height();
    // Called by the app when the window is created or resized; sizes below 1 are raised to 1.
    static void setSize(int width, int height);

    // The insets as set; safeInsets() gives them fitted to the current size: negative ones read
    // as 0, and opposite sides that would meet are cut back so at least one pixel stays free.
    static ScreenInsets safeInsets();
    static void setSafeInsets(ScreenInsets insets);

    // Dots per inch of the display, 0 when the platform does not know (then nothing is sized
    // by physical size). Values that are not a positive finite number read as unknown.
    static float dpi();
    static void setDpi(float dotsPerInch);
};

}  // namespace rg
