// The window as the app last reported it to an engine: its size in pixels, the insets of its safe
// area (what display cut-outs and system bars leave free) and the display's density. 1920x1080
// with no insets and an unknown density until then (headless runs). Each engine has its own:
// Screen::of(engine) reaches it, and the static calls of Screen do so on Engine::current().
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

class Engine;

// One engine's window, read and set through the engine: Screen::of(engine), a component's being
// Screen::of(gameObject().engine()).
class EngineScreen {
  public:
    explicit EngineScreen(Engine& engine) : engine_(engine) {}

    int width() const;
    int height() const;
    // Called by the app when the window is created or resized; sizes below 1 are raised to 1.
    void setSize(int width, int height) const;

    // The insets as set; safeInsets() gives them fitted to the current size: negative ones read
    // as 0, and opposite sides that would meet are cut back so at least one pixel stays free.
    ScreenInsets safeInsets() const;
    void setSafeInsets(ScreenInsets insets) const;

    // Dots per inch of the display, 0 when the platform does not know (then nothing is sized
    // by physical size). Values that are not a positive finite number read as unknown.
    float dpi() const;
    void setDpi(float dotsPerInch) const;

  private:
    Engine& engine_;
};

// The same calls on the current engine (Engine::current()), as code without an engine at hand
// makes them.
class Screen {
  public:
    static EngineScreen of(Engine& engine) { return EngineScreen(engine); }

    static int width() { return current().width(); }
    static int height() { return current().height(); }
    static void setSize(int width, int height) { current().setSize(width, height); }
    static ScreenInsets safeInsets() { return current().safeInsets(); }
    static void setSafeInsets(ScreenInsets insets) { current().setSafeInsets(insets); }
    static float dpi() { return current().dpi(); }
    static void setDpi(float dotsPerInch) { current().setDpi(dotsPerInch); }

  private:
    static EngineScreen current();
};

}  // namespace rg
