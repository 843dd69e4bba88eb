/*
 * Turns one finger's travel from where it landed into a push vector, and moves the base and knob
 * to show it. A press claims the stick until that finger lifts or the component is disabled; other
 * fingers are ignored meanwhile. Press and drag both go through follow(), both endings through
 * letGo().
 */
#include "engine/ui/VirtualStick.h"

#include <glm/geometric.hpp>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTraversal.h"

namespace rg {

void VirtualStick::setBase(RectTransform* base) {
    base_ = base;
    if (base) baseHome_ = base->anchoredPosition();
}

void VirtualStick::setKnob(RectTransform* knob) {
    knob_ = knob;
}

void VirtualStick::onPointerDown(const PointerEvent& e) {
    if (held()) return;
    finger_ = e.fingerId;
    landing_ = e.position;
    if (base_) {
        const auto* area = dynamic_cast<const RectTransform*>(&transform());
        if (area)
            base_->setAnchoredPosition(windowToLocalOffset(gameObject(), e.position - area->windowCenter()));
    }
    follow(e.position);
}

void VirtualStick::onDrag(const PointerEvent& e) {
    if (e.fingerId == finger_) follow(e.position);
}

void VirtualStick::onPointerUp(const PointerEvent& e) {
    if (e.fingerId == finger_) letGo();
}

void VirtualStick::onDisable() {
    letGo();
}

void VirtualStick::follow(glm::vec2 windowPoint) {
    const glm::vec2 push = windowToLocalOffset(gameObject(), windowPoint - landing_);
    glm::vec2 v = radius > 0.0f ? push / radius : glm::vec2(0.0f);
    const float length = glm::length(v);
    // With radius 110, a push of 220 has length 2: the value is cut to length 1 and the knob stops
    // at 220 / 2 = 110. A push of 11 has length 0.1, inside the dead zone, so the value is 0
    // though the knob still moves.
    if (length > 1.0f) v /= length;
    value_ = length < deadZone ? glm::vec2(0.0f) : v;
    if (knob_) knob_->setAnchoredPosition(length > 1.0f ? push / length : push);
}

void VirtualStick::letGo() {
    finger_ = -1;
    value_ = glm::vec2(0.0f);
    if (base_) base_->setAnchoredPosition(baseHome_);
    if (knob_) knob_->setAnchoredPosition(glm::vec2(0.0f));
}

std::string VirtualStick::describe() const {
    return fmt::format("value={:.2g},{:.2g} held={}", value_.x, value_.y, held());
}

}  // namespace rg
