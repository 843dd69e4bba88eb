/*
 * Forwards settings and control to a shared state, so copies of a handle steer the same tween.
 * Each method checks for an empty handle first.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Object.h"
#include "engine/tween/TweenState.h"

namespace rg {

Tween& Tween::setEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
    if (state_) {
        // Any negative count is stored as -1; 0 is kept as given.
        state_->loops = count < 0 ? -1 : count;
        state_->loopType = type;
    }
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    // Written as a greater-than test so that NaN also ends up as 0.
    if (state_) state_->delay = seconds > 0.f ? seconds : 0.f;
    return *this;
}

Tween& Tween::setUpdate(bool unscaled) {
    if (state_) state_->unscaled = unscaled;
    return *this;
}

Tween& Tween::setTarget(const Object& target) {
    if (state_) {
        state_->target.reset(&target);
        // Recorded apart from the reference itself: TweenRunner::kill() checks it before comparing
        // targets.
        state_->hasTarget = true;
    }
    return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
    if (state_) state_->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> fn) {
    if (state_) state_->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::play() {
    if (state_) state_->paused = false;
    return *this;
}

Tween& Tween::pause() {
    if (state_) state_->paused = true;
    return *this;
}

// A second kill does nothing. A tween whose target is lost is only marked finished, even when
// completion is asked for, and the runner drops it at the end of its next tick.
void Tween::kill(bool complete) {
    if (!state_ || state_->finished) return;
    if (complete && !state_->targetLost()) {
        state_->complete();
    } else {
        state_->finished = true;
    }
}

bool Tween::isActive() const {
    return state_ && !state_->finished;
}
bool Tween::isPlaying() const {
    return isActive() && !state_->paused;
}
double Tween::elapsed() const {
    return state_ ? state_->elapsed : 0.0;
}
float Tween::duration() const {
    return state_ ? state_->duration : 0.f;
}

}  // namespace rg
