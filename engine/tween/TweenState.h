// TweenState: the timing shared by every tween and sequence (internal to engine/tween).
//
// A tween's time runs from 0 (created) through its delay, then through its passes (one per loop).
// goTo(time) puts everything where it belongs at that time, so the runner and a sequence drive
// tweens the same way, and a large frame step lands exactly where many small ones would.
#pragma once

#include <functional>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace rg::detail {

class TweenState {
  public:
    virtual ~TweenState() = default;

    // --- Settings
    float duration = 0.f;  // one pass, seconds
    float delay = 0.f;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // passes; -1 is endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;  // counts real time instead of game time
    Ref<const Object> target;
    bool hasTarget = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // --- State
    // Seconds since it was created (or entered its sequence's timeline); double so that a pulse
    // left running for hours still lands on whole passes.
    double elapsed = 0.0;
    bool paused = false;
    bool finished = false;    // completed or killed; never runs again
    bool inSequence = false;  // driven by a sequence instead of the runner

    bool targetLost() const { return hasTarget && !target; }
    double span() const {
        return loops < 0 ? std::numeric_limits<double>::infinity()
                         : static_cast<double>(delay) + static_cast<double>(duration) * loops;
    }
    bool reachedEnd() const { return elapsed >= span(); }

    // Puts the tween where it is `time` seconds after it began, then calls onUpdate.
    void step(double time);
    // Jumps to the end (an endless tween: the end of its first pass), fires onComplete once.
    void complete();
    // Fires onComplete once and marks the tween finished.
    void finish();

  protected:
    // First moment past the delay: capture start values from the target.
    virtual void begin() {}
    // Shows the tween at eased progress (0 start, 1 end; may overshoot for Back and Elastic).
    virtual void apply(float progress) = 0;
    // A Restart loop jumped from the end of one pass to the start of the next.
    virtual void restartPass() {}

  private:
    void applyPass(int pass, float fraction);

    bool started_ = false;
    int lastPass_ = -1;
};

}  // namespace rg::detail
