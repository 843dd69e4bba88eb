// Tween: a handle to one running tween or sequence, with the fluent settings every tween shares.
//
//   tween::moveX(transform, 300.f, 0.5f).setEase(Ease::InOutSine).setLoops(-1, LoopType::Yoyo);
//
// Tweens start playing at once and are advanced in the engine's Tweens phase (after lateUpdate),
// in game time unless setUpdate(true). A finished or killed tween is gone: its handle reads as
// inactive and every call on it does nothing. A tween whose target is destroyed is killed
// without its completion call.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace rg {

class Object;

namespace detail {
class TweenState;
}

class Tween {
  public:
    Tween() = default;  // an empty handle: inactive, all calls ignored
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    // --- Settings (each returns this handle, for chaining)
    Tween& setEase(Ease ease);  // OutQuad unless set (sequences: Linear)
    // Number of passes (1 = play once, -1 = endless) and how each next pass starts.
    Tween& setLoops(int count, LoopType type = LoopType::Restart);
    Tween& setDelay(float seconds);
    Tween& setUpdate(bool unscaled);  // true: real time, unaffected by the time scale
    // Ties the tween to an object: killed when it is destroyed; killTweensOf finds it.
    Tween& setTarget(const Object& target);
    Tween& onComplete(std::function<void()> fn);  // after the last pass; not on kill()
    Tween& onUpdate(std::function<void()> fn);    // after every step once past the delay

    // --- Control
    Tween& play();   // resumes a paused tween
    Tween& pause();  // holds it where it is
    // Stops it for good; with complete, first jumps to the end value and calls onComplete.
    void kill(bool complete = false);

    // --- State
    bool isActive() const;   // neither finished nor killed
    bool isPlaying() const;  // active and not paused
    double elapsed() const;  // seconds since it started, delay included
    float duration() const;  // of one pass
    explicit operator bool() const { return isActive(); }
    friend bool operator==(const Tween& a, const Tween& b) { return a.state_ == b.state_; }

  protected:
    std::shared_ptr<detail::TweenState> state_;

    friend class Sequence;
};

}  // namespace rg
