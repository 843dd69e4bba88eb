/*
 * Drives the window, drawing and input of a run through SDL. With rendering, open makes a window
 * and renderer and hooks renderFrame into the engine's Render phase; without it window_ and
 * renderer_ stay null and polls return no events. Each poll turns queued SDL events into Input
 * calls and into the quit, pause and low-memory notices it returns, keeping fingers_ in step with
 * what is held. renderFrame also writes the pictures that capture_ says are due. Failures gather
 * in failed_, which counts missed screenshots only once close has run.
 */
#include "engine/app/SdlPlatform.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include "engine/app/SdlSystemInfo.h"
#include "engine/app/SystemInsets.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/core/Screen.h"
#include "engine/core/SystemActions.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"

namespace rg {

namespace {

constexpr float kFixedFrame = 1.0f / 60.0f;
constexpr float kLongestFrame = 0.25f;  // after a stall, the game slows down rather than jumps

// Letters and digits are mapped by offset, so Key must list A to Z and Num0 to Num9 in order and
// without gaps, as SDL's codes run: SDLK_d is three past SDLK_a and becomes Key::A + 3. A key with
// no entry gives nullopt, and pollEvents drops it.
std::optional<Key> keyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        default:
            return std::nullopt;
    }
}

std::optional<MouseButton> buttonOf(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return MouseButton::Left;
    if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return std::nullopt;
}

// Separates a device SDL does not know from one with no finger on it: SDL_GetNumTouchFingers gives
// 0 for both, and sdlFingerStillDown must not take the first for a lifted finger.
bool knownTouchDevice(SDL_TouchID device) {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDevice(i) == device) return true;
    }
    return false;
}

// Whether an SDL_FINGERUP of `finger` waits in SDL's queue: SDL forgets a finger as it queues its
// up event, so a finger missing from the device may simply not have been polled yet.
bool fingerUpQueued(SDL_FingerID finger) {
    constexpr int kLookAhead = 32;
    SDL_Event queued[kLookAhead];
    // Peeking copies the events and leaves them queued, so pollEvents still gets each release.
    // Asking for SDL_FINGERUP alone keeps other events from using up the 32 places. On an error
    // count is -1 and the answer is false.
    const int count = SDL_PeepEvents(queued, kLookAhead, SDL_PEEKEVENT, SDL_FINGERUP, SDL_FINGERUP);
    for (int i = 0; i < count; ++i) {
        if (queued[i].tfinger.fingerId == finger) return true;
    }
    return count == kLookAhead;  // more than we looked at: keep the finger until the queue drains
}

}  // namespace

bool sdlFingerStillDown(long long device, long long finger) {
    if (!knownTouchDevice(device)) return true;
    const int count = SDL_GetNumTouchFingers(device);
    for (int i = 0; i < count; ++i) {
        if (const SDL_Finger* f = SDL_GetTouchFinger(device, i); f && f->id == finger) return true;
    }
    return false;
}

SdlPlatform::SdlPlatform(FingerCheck stillDown) : stillDown_(std::move(stillDown)) {}

// Defined here because unique_ptr needs GlWindow and Renderer complete to delete them, and the
// header only declares them. The renderer goes while the window's context still exists; after
// close both are null and nothing happens.
SdlPlatform::~SdlPlatform() {
    renderer_.reset();
    window_.reset();
}

bool SdlPlatform::open(const AppOptions& options, Engine& engine) {
    capture_ = FrameCapture(options);
    loseContextAt_ = options.loseContextAt;
    // Latest first, so that the soonest time sits at the back for loseContextWhenDue to pop: 2, 9,
    // 5 becomes 9, 5, 2.
    std::sort(loseContextAt_.begin(), loseContextAt_.end(), std::greater<>());
    fixedSteps_ = options.headless || options.noRender;
    SystemInfo::setMemorySource(sdlMemoryFigures, engine);

    // Read once input is applied, so scripted and real presses alike reach the game, once each.
    engine.addSystem(FrameSystem::BackKey, [] {
        if (Input::getKeyDown(Key::Escape) || Input::getKeyDown(Key::Back)) backAction().invoke();
    });

    if (!options.noRender) {
        WindowOptions windowOptions;
        windowOptions.width = options.windowWidth;
        windowOptions.height = options.windowHeight;
        windowOptions.fullscreen = options.fullscreen;
        windowOptions.offscreen = options.headless;
        // SIGINT and SIGTERM are the application's to handle (QuitSignals), windowed or not.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Touches and the mouse are told apart by us; SDL must not dress one up as the other.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // Android's back key reaches the game as a key (SDLK_AC_BACK, our Key::Back) and nothing
        // else: without this the activity also handles it and closes at the first press.
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        std::string error;
        window_ = GlWindow::open(windowOptions, error);
        if (window_) renderer_ = Renderer::create(error);
        // Without a window Renderer::create is not tried, so a null renderer_ covers both
        // failures. A window that opened but got no renderer is dropped too, and a headless run
        // goes on as if it never had one. Only a windowed run gives up.
        if (!renderer_) {
            renderer_.reset();
            window_.reset();
            if (!options.headless) {
                log::error("cannot open the game window: {}", error);
                return false;
            }
            log::error("no OpenGL ES 3 context for headless rendering ({}); running as with --no-render",
                       error);
        }
    }
    Screen::setSafeInsets(options.safeInsets);
    // Headless pictures do not depend on the machine's monitor: only --dpi sizes them.
    Screen::setDpi(options.dpi.value_or(window_ && !window_->offscreen() ? displayDpi() : 0.0f));
    if (renderer_) {
        updateScreenSize();
        engine.addSystem(FrameSystem::Render, [this] { renderFrame(); });
        if (!window_->offscreen()) {
            setOpenUrlHandler([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
        }
    } else if (capture_.pending()) {
        log::error("screenshots and frame sequences need rendering; none will be written");
        failed_ = true;
    }
    // Without this the first nextFrameSeconds would measure from counter zero, and the game would
    // start with the longest frame allowed.
    lastCounter_ = SDL_GetPerformanceCounter();
    return true;
}

float SdlPlatform::displayDpi() const {
    float diagonal = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window_->sdlWindow());
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0.0f;
    return diagonal;
}

// Takes the size in window units, the ones SDL gives mouse positions in, so mouse and scaled
// touches share one space. renderFrame asks for the drawable size in pixels separately, as it can
// be larger on a dense display.
void SdlPlatform::updateScreenSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_->sdlWindow(), &w, &h);
    Screen::setSize(w, h);
}

// Gives an SDL finger the lowest free id from 1 to 99: with 1 and 2 held, lifting 1 makes the next
// new finger 1 again. A finger already held keeps its id, even on a second down event. The result
// is -1 when the finger is unknown and create is false, or when no id is free; callers skip the
// event then.
int SdlPlatform::fingerFor(long long device, long long sdlFinger, bool create) {
    const auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second.id;
    if (!create) return -1;
    for (int id = 1; id < 100; ++id) {
        const bool used = std::any_of(fingers_.begin(), fingers_.end(),
                                      [id](const auto& entry) { return entry.second.id == id; });
        if (!used) {
            fingers_[sdlFinger] = {device, id};
            return id;
        }
    }
    return -1;
}

// Emptying the map is what makes later motion and up events of these fingers find no id. When
// focus loss and background arrive together, the second call finds nothing and returns.
void SdlPlatform::cancelAllFingers() {
    if (fingers_.empty()) return;
    log::debug("let go of {} finger(s) without a release: the window lost focus or went to the background",
               fingers_.size());
    for (const auto& [sdlFinger, held] : fingers_) Input::pointerCancel(held.id);
    fingers_.clear();
}

// Runs after the event loop, when fingers whose release was just read are already out of the map.
// If a notice ended the poll early, a release may still be queued; that finger is kept, so the
// next poll can end it as a normal up rather than a cancel. Returning true from the predicate
// erases the entry.
void SdlPlatform::cancelVanishedFingers() {
    std::erase_if(fingers_, [this](const auto& entry) {
        const auto& [sdlFinger, held] = entry;
        if (stillDown_(held.device, sdlFinger) || fingerUpQueued(sdlFinger)) return false;
        log::debug("let go of finger {} without a release: the screen no longer reports it", held.id);
        Input::pointerCancel(held.id);
        return true;
    });
}

void SdlPlatform::applyRelativeMouseMode() {
    const bool wanted = Input::relativeMouseMode();
    if (wanted == relativeMouse_ || window_->offscreen()) return;
    // SDL hides the pointer and keeps reporting motion at the window's edges while it is on.
    if (SDL_SetRelativeMouseMode(wanted ? SDL_TRUE : SDL_FALSE) != 0) {
        log::warn("relative mouse mode cannot be {}: {}", wanted ? "turned on" : "turned off",
                  SDL_GetError());
    }
    // Recorded even when SDL refused, so the call and its warning come once per change of the
    // wish, not on every poll.
    relativeMouse_ = wanted;
}

void SdlPlatform::loseContextWhenDue() {
    // Takes one time per poll: if 1.0 and 1.1 have both passed, the second waits for the next
    // poll.
    if (loseContextAt_.empty() || Time::time() < loseContextAt_.back() || !renderer_) return;
    loseContextAt_.pop_back();
    log::info("taking the OpenGL ES context away at {:.3f} s, as the system may on a phone", Time::time());
    std::string error;
    if (!window_->replaceContext(error)) log::error("no new OpenGL ES context: {}", error);
    // pollEvents calls this before draining the queue, so the event normally reaches
    // rebuildRenderer in the same poll. It is pushed even if the replacement failed, which leaves
    // rebuildRenderer to settle whether the run can go on.
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&reset);
}

bool SdlPlatform::rebuildRenderer() {
    window_->adoptCurrentContext();
    // The old renderer's objects went with the old context; it is dropped before anything is
    // made in the new one, so what it deletes there names nothing.
    renderer_.reset();
    std::string error;
    // With no current context nothing is tried and error stays empty, which the log line below
    // reports as "no context".
    if (SDL_GL_GetCurrentContext() != nullptr) renderer_ = Renderer::create(error);
    if (!renderer_) {
        log::error("the OpenGL ES context was lost and no renderer can be made again ({}): the game ends",
                   error.empty() ? "no context" : error);
        failed_ = true;
        return false;
    }
    log::info("the OpenGL ES context was lost: shaders, meshes, pictures and text made again in a new one");
    return true;
}

PlatformEvents SdlPlatform::pollEvents() {
    PlatformEvents events;
    if (!window_) return events;
    applyRelativeMouseMode();
    loseContextWhenDue();
    if (const auto insets = systemInsets().take()) {
        log::info("the system reports the safe area's insets: left {}, top {}, right {}, bottom {}", insets->left,
                  insets->top, insets->right, insets->bottom);
        Screen::setSafeInsets(*insets);
    }
    const auto windowPoint = [](float x, float y) { return glm::vec2(x, y); };
    // SDL gives touch positions as fractions of the window, unlike the mouse: x 0.5 on a window
    // 1280 wide becomes 640.
    const auto touchPoint = [](float x, float y) {
        return glm::vec2(x * static_cast<float>(Screen::width()), y * static_cast<float>(Screen::height()));
    };
    SDL_Event e;
    bool handOver = false;  // a notice for the application came: it acts before the next poll
    // handOver is tested first because SDL_PollEvent would otherwise pump again and remove an
    // event that is then never handled. Events behind a notice stay queued for the next poll.
    while (!handOver && SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                events.quit = true;
                handOver = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                cancelAllFingers();
                events.paused = true;
                handOver = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                events.paused = false;
                handOver = true;
                break;
            case SDL_APP_LOWMEMORY:
                events.lowMemory = true;
                handOver = true;
                break;
            case SDL_RENDER_DEVICE_RESET:
                // A successful rebuild does not end the poll; the events behind it are read at
                // once.
                if (!rebuildRenderer()) {
                    events.quit = true;
                    handOver = true;
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    cancelAllFingers();
                    events.paused = true;
                    handOver = true;
                }
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    events.paused = false;
                    handOver = true;
                }
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateScreenSize();
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A key held down counts as one press, so the system's auto-repeat is dropped.
                if (e.key.repeat != 0) break;
                if (const auto key = keyOf(e.key.keysym.sym)) {
                    e.type == SDL_KEYDOWN ? Input::keyDown(*key) : Input::keyUp(*key);
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                // In relative mode only the movement since the last event matters, so Input gets
                // the deltas instead of a position.
                if (relativeMouse_) {
                    Input::mouseMotion(
                        {static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)});
                } else {
                    Input::mouseMove(
                        windowPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                if (const auto button = buttonOf(e.button.button)) {
                    const glm::vec2 p =
                        windowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                    e.type == SDL_MOUSEBUTTONDOWN ? Input::mouseButtonDown(*button, p)
                                                  : Input::mouseButtonUp(*button, p);
                }
                break;
            case SDL_FINGERDOWN:
                if (const int id = fingerFor(e.tfinger.touchId, e.tfinger.fingerId, true); id > 0) {
                    Input::pointerDown(id, touchPoint(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                if (const int id = fingerFor(e.tfinger.touchId, e.tfinger.fingerId, false); id > 0) {
                    Input::pointerMove(id, touchPoint(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_FINGERUP:
                if (const int id = fingerFor(e.tfinger.touchId, e.tfinger.fingerId, false); id > 0) {
                    Input::pointerUp(id, touchPoint(e.tfinger.x, e.tfinger.y));
                    // Frees the id for the next finger, and keeps cancelVanishedFingers from
                    // cancelling a finger that has just been released properly.
                    fingers_.erase(e.tfinger.fingerId);
                }
                break;
            default:
                break;
        }
    }
    cancelVanishedFingers();
    return events;
}

float SdlPlatform::nextFrameSeconds() {
    if (fixedSteps_) return kFixedFrame;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double seconds =
        static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    // Stored before the clamp, so time cut off is not made up later: after a 2 s stall this frame
    // gets 0.25 s and the next is measured from now.
    lastCounter_ = now;
    return std::clamp(static_cast<float>(seconds), 0.0f, kLongestFrame);
}

void SdlPlatform::renderFrame() {
    if (!renderer_) return;  // lost with its context, and the run is ending
    renderer_->drawStagePictures();
    const glm::ivec2 size = window_->drawableSize();
    renderer_->renderScenes(size);

    const auto files = capture_.due(Time::time());
    if (files.empty()) return;
    // Read once for all files due this frame, and here rather than in present, since the back
    // buffer's content is undefined after a swap. A file that cannot be written does not stop the
    // others.
    const PixelImage image = renderer_->readPixels(size);
    for (const auto& file : files) {
        std::string error;
        if (writePng(file, image, error)) {
            log::info("wrote {} at {:.3f} s", printable(file.string()), Time::time());
        } else {
            log::error("{}", error);
            failed_ = true;
        }
    }
}

void SdlPlatform::present() {
    if (window_) window_->present();
}

void SdlPlatform::close() {
    for (const auto& shot : capture_.missed()) {
        log::error("screenshot {} at {} s was not taken: the run ended at {:.3f} s",
                   printable(shot.file.string()), shot.at, Time::time());
        failed_ = true;
    }
    // The handler calls into SDL, so it is taken out before the window goes.
    setOpenUrlHandler(nullptr);
    renderer_.reset();
    window_.reset();
}

}  // namespace rg
