/*
 * Adds up one finger's movement until takeDelta collects and clears it. The first finger to begin
 * a drag owns the pad until its drag ends or the pad is disabled; others are ignored meanwhile.
 */
#include "engine/ui/DragPad.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/UiTraversal.h"

namespace rg {

glm::vec2 DragPad::takeDelta() {
    const glm::vec2 d = delta_;
    delta_ = glm::vec2(0.0f);
    return d;
}

void DragPad::onBeginDrag(const PointerEvent& e) {
    if (finger_ < 0) finger_ = e.fingerId;
}

void DragPad::onDrag(const PointerEvent& e) {
    if (e.fingerId != finger_) return;
    delta_ += windowToLocalOffset(gameObject(), e.delta);
}

// Movement not yet taken stays for the next takeDelta.
void DragPad::onEndDrag(const PointerEvent& e) {
    if (e.fingerId == finger_) finger_ = -1;
}

void DragPad::onDisable() {
    finger_ = -1;
    delta_ = glm::vec2(0.0f);
}

std::string DragPad::describe() const {
    return fmt::format("dragging={}", dragging());
}

}  // namespace rg
