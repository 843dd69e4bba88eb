/*
 * Keeps a time into a shared clip and writes the clip's pose at that time to the object's local
 * transform. play() rewinds and poses at once; each advance() then moves the time, applies the
 * wrap rule and poses again.
 */
#include "engine/anim/ClipPlayer.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Transform.h"

namespace rg {

ClipPlayer::ClipPlayer(std::shared_ptr<const TransformClip> clip, ClipWrap wrap) {
    setClip(std::move(clip), wrap);
}

void ClipPlayer::setClip(std::shared_ptr<const TransformClip> clip, ClipWrap wrap) {
    clip_ = std::move(clip);
    wrap_ = wrap;
    playing_ = false;
    time_ = 0;
}

void ClipPlayer::play() {
    if (!clip_) return;
    playing_ = true;
    time_ = 0;
    pose();
}

void ClipPlayer::stop() {
    playing_ = false;
}

// Needs a clip: play() will not start without one and setClip() stops playing, so neither caller
// gets here with null.
void ClipPlayer::pose() {
    Transform& t = transform();
    if (clip_->movesPosition()) t.setLocalPosition(clip_->positionAt(time_));
    if (clip_->movesRotation()) t.setLocalRotation(clip_->rotationAt(time_));
}

void ClipPlayer::advance(float seconds) {
    if (!playing_) return;
    time_ += seconds;
    const float length = clip_->length();
    const bool ended = wrap_ == ClipWrap::Once && time_ >= length;
    if (ended) {
        time_ = length;
    } else if (wrap_ == ClipWrap::Loop) {
        // Keeps the remainder, so looping does not drift: length 2, time 1.9 plus 0.3 gives 0.2.
        // Dividing by a zero length would give NaN.
        time_ = length > 0 ? std::fmod(time_, length) : 0.0f;
    }
    pose();
    // Comes after pose(), with playing_ cleared before the event, so a listener that calls play()
    // again is not stopped on return.
    if (ended) {
        playing_ = false;
        onEnd_.invoke();
    }
}

std::string ClipPlayer::describe() const {
    if (!clip_) return "clip=none";
    return fmt::format("time={:.2f} length={:g} wrap={} playing={}", time_, clip_->length(),
                       wrap_ == ClipWrap::Once ? "Once" : "Loop", playing_);
}

}  // namespace rg
