/*
 * Plays child tweens and callbacks from a single playhead. Adding an entry stretches the duration
 * to cover it; apply() turns progress into a position in seconds, sets each reached child to its
 * own local time, then fires the callbacks the playhead crossed since the last call.
 */
#include "engine/tween/SequenceState.h"

#include <algorithm>

namespace rg::detail {

void SequenceState::addTween(float at, std::shared_ptr<TweenState> tween) {
    if (!tween || tween.get() == this) return;
    // One pass of an endless tween: a timeline needs an end.
    if (tween->loops < 0) tween->loops = 1;
    // Makes TweenRunner let go of the tween, so only this timeline advances it.
    tween->inSequence = true;
    tween->elapsed = 0.f;
    // The first child with a target lends it to the sequence, so a kill by that target finds the
    // sequence.
    if (!hasTarget && tween->hasTarget) {
        target = tween->target;
        hasTarget = true;
    }
    extendTo(static_cast<float>(at + tween->span()));
    tweens_.push_back(TweenEntry{at, std::move(tween)});
}

void SequenceState::addCallback(float at, std::function<void()> fn) {
    extendTo(at);
    callbacks_.push_back(CallbackEntry{at, std::move(fn)});
}

void SequenceState::extendTo(float length) {
    duration = std::max(duration, length);
}

void SequenceState::shift(float seconds) {
    for (TweenEntry& entry : tweens_) entry.at += seconds;
    for (CallbackEntry& entry : callbacks_) entry.at += seconds;
    duration += seconds;
}

void SequenceState::apply(float progress) {
    const float position = progress * duration;
    for (TweenEntry& entry : tweens_) {
        TweenState& tween = *entry.tween;
        if (tween.finished || tween.targetLost()) continue;
        const double local = static_cast<double>(position) - entry.at;
        // An entry the playhead has not reached yet must not touch its target (nor read its start value).
        if (local < 0.f && !entry.reached) continue;
        entry.reached = true;
        // A child at 0.5 has local time 0.3 when the playhead is at 0.8. Moved back to 0.2 it
        // clamps to 0, which returns the child to its start.
        tween.elapsed = std::clamp(local, 0.0, tween.span());
        tween.step(tween.elapsed);
        // `completed` is not cleared here, so a child's completion call does not repeat on later
        // passes.
        if (!entry.completed && tween.reachedEnd()) {
            entry.completed = true;
            if (tween.onComplete) tween.onComplete();
        }
    }
    const float previous = position_;
    position_ = position;
    for (const CallbackEntry& entry : callbacks_) {
        // The earlier position is excluded and the new one included, so a playhead resting on a
        // callback fires it once. Starting from -1 lets a callback at 0 fire.
        const bool forward = previous < entry.at && entry.at <= position;
        const bool backward = position <= entry.at && entry.at < previous;
        if ((forward || backward) && entry.fn) entry.fn();
    }
}

}  // namespace rg::detail
