// The window's size in pixels, as the app last reported it to the current engine; 1920x1080 until
// then (headless runs). Each engine has its own.
#pragma once

namespace rg {

class Screen {
  public:
    static int width();
    static int height();

    // Called by the app when the window is created or resized; sizes below 1 are raised to 1.
    static void setSize(int width, int height);
};

}  // namespace rg
