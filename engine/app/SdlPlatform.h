// SdlPlatform: the desktop and Android platform — an SDL window (or SDL's offscreen driver when
// headless) with the GLES renderer, touches, mouse and keys fed to input, focus as pause and
// resume, relative mouse mode when the game asks for it (Input::setRelativeMouseMode), links
// through SDL_OpenURL, memory figures from SDL, and screenshots. With --no-render, or when
// headless and no GL context can be made, it runs fixed frames without any window or drawing.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/app/FrameCapture.h"
#include "engine/app/Platform.h"

namespace rg {

class GlWindow;
class Renderer;

class SdlPlatform final : public Platform {
  public:
    SdlPlatform();
    ~SdlPlatform() override;

    bool open(const AppOptions& options, Engine& engine) override;
    PlatformEvents pollEvents() override;
    float nextFrameSeconds() override;
    void present() override;
    void close() override;
    bool failed() const override { return failed_; }

  private:
    void renderFrame();
    void updateScreenSize();
    // The density the window's display reports (SDL_GetDisplayDPI, diagonal); 0 when unknown.
    float displayDpi() const;
    int fingerFor(long long sdlFinger, bool create);
    void applyRelativeMouseMode();

    bool fixedSteps_ = true;  // headless runs step 1/60 s whatever the clock says
    unsigned long long lastCounter_ = 0;
    FrameCapture capture_;
    std::unordered_map<long long, int> fingers_;  // SDL finger ids to ours (1..99)
    bool failed_ = false;
    bool relativeMouse_ = false;  // as SDL has it now
    std::unique_ptr<GlWindow> window_;  // declared before the renderer, which must go first
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace rg
