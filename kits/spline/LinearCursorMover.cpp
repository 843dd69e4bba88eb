/*
 * Keeps a distance along the path, advances it in update() and places the carried object from it.
 * move() applies the overflow mode, which brings the distance back within the path, and carry()
 * then reads position and tangent there. setDistance() and restart() put the cursor somewhere
 * outright and clear the ended mark, without which a stopped mover stays put.
 */
#include "kits/spline/LinearCursorMover.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "kits/spline/SplinePath.h"

namespace rg {

namespace {

const char* overflowName(OverflowMode mode) {
    switch (mode) {
        case OverflowMode::Stop:
            return "Stop";
        case OverflowMode::Cycle:
            return "Cycle";
        case OverflowMode::PingPong:
            return "PingPong";
    }
    return "?";
}

// x wrapped into 0..period (period > 0).
float wrap(float x, float period) {
    // fmod keeps the sign of x: -1 with a period of 10 gives -1, which is moved up to 9.
    const float r = std::fmod(x, period);
    return r < 0 ? r + period : r;
}

}  // namespace

void LinearCursorMover::setSpeed(float unitsPerSecond) {
    speed_ = std::isfinite(unitsPerSecond) ? unitsPerSecond : 0.0f;
}

void LinearCursorMover::setPath(SplinePath* path) {
    path_ = path;
}

SplinePath* LinearCursorMover::track() {
    // The path is remembered once found; with none on the object, each call looks again.
    if (!path_) path_ = getComponent<SplinePath>();
    return path_.get();
}

void LinearCursorMover::setDistance(float distance) {
    const SplinePath* path = track();
    const float length = path ? path->length() : 0.0f;
    distance_ = std::clamp(std::isfinite(distance) ? distance : 0.0f, 0.0f, length);
    backwards_ = false;
    ended_ = false;
    carry();
}

void LinearCursorMover::restart() {
    const SplinePath* path = track();
    setDistance(speed_ < 0 && path ? path->length() : 0.0f);
}

void LinearCursorMover::start() {
    carry();
}

void LinearCursorMover::update() {
    move(Time::of(gameObject().engine()).deltaTime());
}

void LinearCursorMover::move(float seconds) {
    const SplinePath* path = track();
    if (!path || ended_ || speed_ == 0.0f) return;
    const float length = path->length();
    const float step = speed_ * seconds;
    switch (overflow_) {
        case OverflowMode::Stop: {
            const float d = std::clamp(distance_, 0.0f, length) + step;
            // Judged by the direction of travel, so a start at 0 with a positive speed is not
            // taken for an end, while a path of length 0 ends either way.
            const bool pastEnd = speed_ > 0 ? d >= length : d <= 0.0f;
            distance_ = std::clamp(d, 0.0f, length);
            if (pastEnd) ended_ = true;
            break;
        }
        case OverflowMode::Cycle:
            distance_ = length > 0 ? wrap(distance_ + step, length) : 0.0f;
            break;
        case OverflowMode::PingPong: {
            if (length <= 0) {
                distance_ = 0;
                break;
            }
            // Unfold the back-and-forth into one lap of twice the length, on which the cursor
            // always runs forward, and fold the place on the lap back onto the path.
            const bool rising = (speed_ > 0) != backwards_;
            const float d = std::clamp(distance_, 0.0f, length);
            // On a path of length 10, a cursor rising at 8 with a step of 5 reaches lap 13; that
            // is past 10, so it folds back to 7 and now falls.
            const float lap = wrap((rising ? d : 2.0f * length - d) + std::abs(step), 2.0f * length);
            const bool risingNow = lap < length;
            distance_ = risingNow ? lap : 2.0f * length - lap;
            backwards_ = risingNow != (speed_ > 0);
            break;
        }
    }
    // The object is placed before the event is sent, so listeners find it at the end of the path.
    carry();
    if (ended_) onPathEnd_.invoke();
}

void LinearCursorMover::carry() {
    const SplinePath* path = track();
    Transform* carried = carried_.get();
    if (!path || !carried) return;
    carried->setPosition(path->positionAt(distance_));
    if (facing_ == CursorFacing::AlongPath) {
        // The speed's sign gives the way of travel, flipped after a PingPong turn; a speed of 0
        // counts as positive.
        const bool forward = (speed_ >= 0) != backwards_;
        carried->setRotation(Transform::lookRotation(path->tangentAt(distance_) * (forward ? 1.0f : -1.0f)));
    } else if (facing_ == CursorFacing::AtTarget && lookTarget_) {
        carried->lookAt(lookTarget_->position());
    }
}

std::string LinearCursorMover::describe() const {
    // Reads path_ directly, as track() is not const, so the length shows 0 until a path has been
    // set or found.
    return fmt::format("distance={:.2f} length={:.2f} speed={:g} mode={} ended={} carried={}", distance_,
                       path_ ? path_->length() : 0.0f, speed_, overflowName(overflow_), ended_,
                       carried_ ? "\"" + carried_->gameObject().name() + "\"" : std::string("none"));
}

}  // namespace rg
