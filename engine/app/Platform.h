// Platform: the seam between the frame loop and the machine (window, events, frame pacing).
// The headless platform runs fixed 1/60 s frames as fast as it can; windowed ones plug in here.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/app/AppOptions.h"

namespace rg {

class Engine;

// What happened on the machine since the last frame.
struct PlatformEvents {
    bool quit = false;           // the user closed the window / the system is ending the app
    std::optional<bool> paused;  // the app lost focus or went to the background (true) or came back (false)
    bool lowMemory = false;      // the system is short of memory and asks for some back
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Opens the window or device; false (after logging why) if that failed.
    virtual bool open(const AppOptions& options, Engine& engine) = 0;
    virtual PlatformEvents pollEvents() = 0;
    // Real seconds the next frame stands for (a fixed step when headless).
    virtual float nextFrameSeconds() = 0;
    // Called after each frame's Render phase hooks, e.g. to swap buffers or pace the frame.
    virtual void present() = 0;
    virtual void close() {}
    // True when something the run was asked to produce failed (a screenshot not written); the
    // run then ends with exit code 1.
    virtual bool failed() const { return false; }
};

class HeadlessPlatform final : public Platform {
  public:
    bool open(const AppOptions&, Engine&) override { return true; }
    PlatformEvents pollEvents() override { return {}; }
    float nextFrameSeconds() override { return 1.0f / 60.0f; }
    void present() override {}
};

// The platform for these options: SdlPlatform (window, offscreen or no rendering, see SdlPlatform.h).
std::unique_ptr<Platform> makePlatform(const AppOptions& options);

}  // namespace rg
