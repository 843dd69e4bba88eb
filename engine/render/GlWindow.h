// GlWindow: an SDL window with a current OpenGL ES 3.0 context, on screen or offscreen.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace rg {

struct WindowOptions {
    int width = 1280;  // client size in pixels; ignored when fullscreen
    int height = 720;
    bool fullscreen = false;
    // SDL's offscreen video driver: a real GLES context through EGL with nothing on screen.
    bool offscreen = false;
    std::string title = "Railguard";
};

class GlWindow {
  public:
    // Opening: null with `error` filled when the video driver, window or context cannot be made.
    static std::unique_ptr<GlWindow> open(const WindowOptions& options, std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Drawing: the size of the default framebuffer, and showing the finished frame. Offscreen,
    // showing also flushes the frame and waits until the one before it is drawn, so frames never
    // pile up inside the GL (nothing else would ever wait for them).
    glm::ivec2 drawableSize() const;
    void present();

    // A lost context. On Android the system may take the context away while the app is in the
    // background; SDL then makes a new one current for the window and reports
    // SDL_RENDER_DEVICE_RESET. Everything made in the old one is gone with it.
    // - adoptCurrentContext: the window takes the context SDL made current as its own (nothing
    //   of the old one is deleted: it no longer exists).
    // - replaceContext: the desktop's stand-in for the system: the window's context is destroyed
    //   and a new one made current, as SDL does on Android. False with `error` when none can be made.
    void adoptCurrentContext();
    bool replaceContext(std::string& error);

    // Queries.
    SDL_Window* sdlWindow() const { return window_; }
    bool offscreen() const { return offscreen_; }

  private:
    GlWindow(SDL_Window* window, void* context, bool offscreen);
    SDL_Window* window_;
    void* context_;  // SDL_GLContext
    bool offscreen_;
    void* frameInFlight_ = nullptr;  // GLsync of the last offscreen frame presented; null before the first
};

}  // namespace rg
