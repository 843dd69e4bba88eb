/*
 * Turns drags into movement of the content's anchored position, and lets the content coast or
 * spring back once released. A drag records where finger and content started, and each move is
 * computed from those two points. While the finger is down lateUpdate samples the speed, which it
 * then uses after release. Edge checks share calculateOffset, which compares content and view in
 * viewport space. Listeners hear of a new position from lateUpdate, not at the moment the content
 * moves.
 */
#include "engine/ui/ScrollRect.h"

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace rg {

namespace {

// How far content dragged `overStretch` past an edge actually moves: less and less the further
// it goes, never more than the view's size.
float rubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // A stretch of 100 in a view of 500 gives 1 - 1/1.11, about 0.099, so the content moves about
    // 49.5. The sign of the stretch is put back at the end.
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretch < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the usual smooth-damp), updating `speed`.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (output > target)) {  // overshot: stop at the target
        output = target;
        speed = 0.0f;
    }
    return output;
}

}  // namespace

void ScrollRect::setContent(RectTransform* content) {
    content_ = content;
}

void ScrollRect::setViewport(RectTransform* viewport) {
    viewport_ = viewport;
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* set = viewport_.get()) return set;
    // Null when this object has no RectTransform either, so callers check the result.
    return dynamic_cast<RectTransform*>(&transform());
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    const RectTransform* view = viewport();
    if (!view) return {};
    const LocalRect r = view->rect();
    return {r.min, r.max()};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
    const RectTransform* content = content_.get();
    const RectTransform* view = viewport();
    if (!content || !view) return {};
    // Content local to world to viewport local, so scale or rotation between the two is accounted
    // for.
    const glm::mat4 toView = view->worldToLocalMatrix() * content->localToWorldMatrix();
    const LocalRect r = content->rect();
    Bounds b;
    const glm::vec2 corners[4] = {r.min, {r.max().x, r.min.y}, r.max(), {r.min.x, r.max().y}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 p = toView * glm::vec4(corners[i], 0.0f, 1.0f);
        const glm::vec2 q{p.x, p.y};
        b.min = i == 0 ? q : glm::min(b.min, q);
        b.max = i == 0 ? q : glm::max(b.max, q);
    }
    // Content smaller than the view sits where its pivot puts it and cannot be scrolled.
    const glm::vec2 viewSize = viewBounds().size();
    const glm::vec2 excess = viewSize - b.size();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0.0f) continue;
        // Pads the bounds to the view's size around the pivot. In a view from -250 to 250, content
        // from -250 to 50 with pivot 0 has an excess of 200; its centre moves from -100 to 0, and
        // the bounds match the view, so no correction follows.
        const float center =
            (b.min[axis] + b.max[axis]) * 0.5f - excess[axis] * (content->pivot()[axis] - 0.5f);
        b.min[axis] = center - viewSize[axis] * 0.5f;
        b.max[axis] = center + viewSize[axis] * 0.5f;
    }
    return b;
}

// Returns the correction that brings the content back to the edge after a move by `delta`, zero
// while it covers the view. With the view's left edge at -250 and the content's at -230, it is
// -20. Since contentBounds is at least as large as the view, a gap can open at only one end of an
// axis.
glm::vec2 ScrollRect::calculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    if (movementType == MovementType::Unrestricted) return offset;
    const Bounds view = viewBounds();
    Bounds content = contentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (axes()[axis] == 0.0f) continue;
        content.min[axis] += delta[axis];
        content.max[axis] += delta[axis];
        const float minOffset = view.min[axis] - content.min[axis];
        const float maxOffset = view.max[axis] - content.max[axis];
        // The small tolerance keeps rounding errors from waking the spring on content at rest.
        if (minOffset < -0.001f) {
            offset[axis] = minOffset;
        } else if (maxOffset > 0.001f) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

glm::vec2 ScrollRect::localCursor(glm::vec2 windowPoint) const {
    const RectTransform* view = viewport();
    if (!view) return windowPoint;
    // Window points have y down while the transforms have y up.
    const float up = static_cast<float>(Screen::of(gameObject().engine()).height()) - windowPoint.y;
    return glm::vec2(view->inverseTransformPoint({windowPoint.x, up, 0.0f}));
}

glm::vec2 ScrollRect::contentPosition() const {
    const RectTransform* content = content_.get();
    return content ? content->anchoredPosition() : glm::vec2(0.0f);
}

void ScrollRect::setContentPosition(glm::vec2 position) {
    RectTransform* content = content_.get();
    if (!content) return;
    const glm::vec2 now = content->anchoredPosition();
    // The axes are 0 or 1, so a locked axis keeps its present value whatever the caller asks for.
    const glm::vec2 kept = glm::mix(now, position, axes());
    if (kept == now) return;
    content->setAnchoredPosition(kept);
}

glm::vec2 ScrollRect::normalizedPosition() const {
    const Bounds view = viewBounds();
    const Bounds content = contentBounds();
    glm::vec2 result{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.size()[axis] - view.size()[axis];
        // With nothing hidden there is no fraction to compute, so the result is one end or the
        // other and the division by zero is avoided.
        if (hidden <= 0.0f) {
            result[axis] = view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
        } else {
            result[axis] = (view.min[axis] - content.min[axis]) / hidden;
        }
    }
    return result;
}

void ScrollRect::setNormalizedPosition(glm::vec2 position) {
    const Bounds view = viewBounds();
    const Bounds content = contentBounds();
    glm::vec2 target = contentPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = content.size()[axis] - view.size()[axis];
        // The inverse of normalizedPosition: with 1000 hidden and the view starting at -250, 0.25
        // puts the content's left edge at -500.
        const float wantedMin = view.min[axis] - position[axis] * hidden;
        target[axis] += wantedMin - content.min[axis];
    }
    setContentPosition(target);
    // Leftover speed would carry the content away from the position just set.
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::setHorizontalNormalizedPosition(float x) {
    setNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::onEnable() {
    // Seeds both comparisons, so the first lateUpdate does not take the starting position for
    // movement or report it as a change.
    previousPosition_ = contentPosition();
    lastNormalized_ = normalizedPosition();
}

void ScrollRect::onDisable() {
    // A drag left open here would make onBeginDrag turn away later fingers.
    dragging_ = false;
    dragFinger_ = -1;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::lateUpdate() {
    if (!content_) return;
    const float dt = Time::unscaledDeltaTime();
    // The drag speed below divides by this time.
    if (dt <= 0.0f) return;
    const glm::vec2 offset = calculateOffset(glm::vec2(0.0f));
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = contentPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Past an edge the spring takes over from inertia on that axis, starting from the
            // current speed, so a fling runs smoothly into the pull back.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                position[axis] =
                    smoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                velocity_[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // Raising the rate to the frame time makes the slowdown independent of frame rate:
                // at the default rate a speed of 1000 is 135 after one second. Speeds below 1 are
                // cut to zero, as the decay alone would not reach it.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) position += calculateOffset(position - contentPosition());
        setContentPosition(position);
    }
    if (dragging_ && inertia) {
        const glm::vec2 frameVelocity = (contentPosition() - previousPosition_) / dt;
        // Blends in a sixth of the new speed at 60 frames a second, so one uneven frame does not
        // decide the fling, and holding the finger still lets the speed fade. The cap stops long
        // frames from overshooting the blend.
        velocity_ = glm::mix(velocity_, frameVelocity, std::min(dt * 10.0f, 1.0f));
    }
    // Updated without a drag too, so a drag's first sample covers only one frame of movement.
    previousPosition_ = contentPosition();
    const glm::vec2 normalized = normalizedPosition();
    if (normalized != lastNormalized_) {
        // Stored before the event, so a move made by a listener is noticed and reported on the
        // next update.
        lastNormalized_ = normalized;
        onValueChanged_.invoke(normalized);
    }
}

void ScrollRect::onBeginDrag(const PointerEvent& e) {
    if (dragging_) return;  // one finger drives the list at a time
    dragging_ = true;
    dragFinger_ = e.fingerId;
    velocity_ = glm::vec2(0.0f);
    pointerStart_ = localCursor(e.position);
    contentStart_ = contentPosition();
    onBeginDrag_.invoke();
}

void ScrollRect::onDrag(const PointerEvent& e) {
    if (!dragging_ || e.fingerId != dragFinger_) return;
    // Measured from the drag's start, not added up per event, so the resistance past an edge does
    // not accumulate and the content follows the finger back.
    glm::vec2 position = contentStart_ + (localCursor(e.position) - pointerStart_);
    const glm::vec2 offset = calculateOffset(position - contentPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const glm::vec2 viewSize = viewBounds().size();
        for (int axis = 0; axis < 2; ++axis) {
            // The offset has already put the content at the edge; this lets it out again by the
            // reduced distance, about 49.5 for a pull of 100 in a view of 500.
            if (offset[axis] != 0.0f) position[axis] -= rubberDelta(offset[axis], viewSize[axis]);
        }
    }
    setContentPosition(position);
    onDrag_.invoke();
}

void ScrollRect::onEndDrag(const PointerEvent& e) {
    if (!dragging_ || e.fingerId != dragFinger_) return;
    // The velocity is left as sampled, for lateUpdate to coast on.
    dragging_ = false;
    dragFinger_ = -1;
    onEndDrag_.invoke();
}

std::string ScrollRect::describe() const {
    const glm::vec2 n = normalizedPosition();
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "position=(%g,%g) velocity=(%g,%g) dragging=%s", n.x, n.y,
                  velocity_.x, velocity_.y, dragging_ ? "true" : "false");
    return buffer;
}

}  // namespace rg
