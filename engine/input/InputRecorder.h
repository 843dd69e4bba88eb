// InputRecorder: writes down the input a run applies — the player's, from the platform, and
// whatever the injector fed it (an input script, an automatic player) — as an input script
// (InputScript.h) that plays the same events back in the same frames. Times are the engine's
// unscaled seconds, points reference pixels (ReferencePixels.h).
//
// How a recording replays frame for frame. An event applied at the start of frame F was queued
// before it, and a script action performed in frame F-1 queues its event for F; so each line's
// time lies half a frame before frame F-1's, where no rounding can move it into another frame.
// Fingers, keys and mouse buttons are written as held for a duration rather than as taps and
// releases: the injector lifts them at the start of a frame, beside a move made in the same frame,
// and a lift never waits in the queue and holds back what was queued after it. A run with fixed
// frames (headless) therefore replays exactly; a windowed run, whose frames vary, replays its
// input at the same moments but not in the same frames.
//
// The mouse's left button is recorded as the button (its finger follows from it); a touch the
// platform cancels is written as lifted, since scripts cannot cancel one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace rg {

class Engine;

class InputRecorder : public std::enable_shared_from_this<InputRecorder> {
  public:
    static std::shared_ptr<InputRecorder> create();

    // Records on `engine` from its next frame, after its input is applied; the engine's hook keeps
    // the recorder alive.
    void attach(Engine& engine);

    // Takes in one frame's applied events (attach() calls this every frame with the engine's
    // clock and Input::appliedEvents()). Points are read against the current Screen.
    void recordFrame(double unscaledTime, float unscaledDeltaTime, std::span<const InputEvent> events);

    // The recording so far: each of `header`'s lines as a comment, then one action per line.
    // Fingers still down stay down to the end; keys and buttons still held, a second past it.
    std::string script(std::string_view header) const;
    std::size_t actionCount() const { return actions_.size(); }

  private:
    InputRecorder() = default;

    struct OpenFinger {
        int id = 0;
        std::size_t press = 0;  // its FingerDown in actions_
        double downAt = 0.0;
        std::uint64_t downFrame = 0;
        glm::vec2 at{0.0f};  // window pixels, where the replay will have it
        std::optional<std::size_t> moveThisFrame;
    };
    // A key or a mouse button that is down.
    struct OpenHold {
        InputEventKind downKind = InputEventKind::KeyDown;
        int id = 0;
        std::size_t action = 0;
        double downAt = 0.0;
    };

    InputAction& add(InputActionKind kind);
    void fingerDown(const InputEvent& e);
    void fingerMove(OpenFinger& finger, glm::vec2 to);
    void fingerUp(const InputEvent& e);
    void holdDown(const InputEvent& e, InputActionKind kind);
    void holdUp(const InputEvent& e);
    void mouseTo(glm::vec2 position);
    void mouseBy(glm::vec2 delta);
    OpenFinger* openFinger(int id);
    // The seconds a hold that ends in this frame must last in the replay to end in it too.
    double lastedUntilNow(double downAt) const;

    std::vector<InputAction> actions_;
    std::vector<OpenFinger> fingers_;
    std::vector<OpenHold> holds_;
    std::optional<glm::vec2> mouse_;             // window pixels, where the replay will have it
    std::optional<std::size_t> mouseThisFrame_;  // this frame's MouseMove, while it is the last action
    std::optional<std::size_t> motionThisFrame_;  // this frame's MouseMotion, while it is the last action
    glm::vec2 motionSum_{0.0f};                   // its window pixels
    int nextFinger_ = 1;                         // fingers are named f1, f2, ... never reused
    std::uint64_t frame_ = 0;
    double now_ = 0.0;         // this frame's unscaled time
    float delta_ = 0.0f;       // and its length
    double actionTime_ = 0.0;  // when this frame's actions are written to happen
    float previousDelta_ = 0.0f;
};

}  // namespace rg
