// SdlPlatform: the desktop and Android platform — an SDL window (or SDL's offscreen driver when
// headless) with the GLES renderer, touches, mouse and keys fed to input, focus as pause and
// resume, relative mouse mode when the game asks for it (Input::setRelativeMouseMode), links
// through SDL_OpenURL, memory figures from SDL, and screenshots. With --no-render, or when
// headless and no GL context can be made, it runs fixed frames without any window or drawing.
//
// The app's life on a phone, as SDL reports it:
//   focus lost, SDL_APP_WILLENTERBACKGROUND   pause (one notice, however many of them arrive)
//   focus gained, SDL_APP_DIDENTERFOREGROUND  resume
//   SDL_APP_LOWMEMORY                         low memory (the application drops what it can)
//   SDL_APP_TERMINATING, SDL_QUIT             quit
//   SDL_RENDER_DEVICE_RESET                   the GL context was lost and SDL made a new one:
//                                             the renderer is made again in it (below)
// Each of these ends the poll, so the application acts on it before SDL is pumped again: on
// Android the pump after entering the background blocks until the app comes back, and a pause
// must have saved by then.
//
// A lost context: the renderer and everything it holds on the GPU (shaders, meshes, pictures,
// the glyph atlas, the shadow map, the UI's buffers) are dropped and made again from what the
// game holds in memory, which is all of it: meshes come back as they are next drawn, pictures
// and text from their pixels. The game goes on undisturbed; a renderer that cannot be made
// again ends the run as a quit does (saved). --lose-gl-context-at plays the system's part on
// the desktop (GlWindow::replaceContext, then the same event).
//
// The safe area: --safe-insets at the start, then whatever the system reports (SystemInsets.h:
// on Android the display cut-out, from the activity), taken at the start of each poll.
//
// Touches the system takes away: SDL 2 has no cancel event. Every finger held is let go without a
// release (Input::pointerCancel: nothing under it clicks) when the window loses focus or goes to
// the background, and when its touch device no longer reports it down and no SDL_FINGERUP for it
// waits in the queue (a finger that vanished without its up event). The finger's later events, if
// any come, are ignored.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/app/FrameCapture.h"
#include "engine/app/Platform.h"

namespace rg {

class GlWindow;
class Renderer;

// Whether `device` still reports `finger` (SDL ids) down; true too when it knows no such device,
// as then nothing can be told.
using FingerCheck = std::function<bool(long long device, long long finger)>;
bool sdlFingerStillDown(long long device, long long finger);

class SdlPlatform final : public Platform {
  public:
    // `stillDown` is asked each poll about every finger held; tests stand in for SDL's touch state.
    explicit SdlPlatform(FingerCheck stillDown = sdlFingerStillDown);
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
    int fingerFor(long long device, long long sdlFinger, bool create);
    void cancelAllFingers();
    void cancelVanishedFingers();
    void applyRelativeMouseMode();
    // --lose-gl-context-at: the context taken away now, when one of those times has come.
    void loseContextWhenDue();
    // After SDL_RENDER_DEVICE_RESET; false when no renderer could be made again.
    bool rebuildRenderer();

    bool fixedSteps_ = true;  // headless runs step 1/60 s whatever the clock says
    unsigned long long lastCounter_ = 0;
    FrameCapture capture_;
    struct HeldFinger {
        long long device = 0;  // SDL's touch device id
        int id = 0;            // ours, 1..99
    };
    std::unordered_map<long long, HeldFinger> fingers_;  // by SDL finger id
    FingerCheck stillDown_;
    bool failed_ = false;
    bool relativeMouse_ = false;        // as SDL has it now
    std::vector<double> loseContextAt_;  // --lose-gl-context-at times still to come, soonest last
    std::unique_ptr<GlWindow> window_;  // declared before the renderer, which must go first
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace rg
