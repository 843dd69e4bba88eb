/*
 * Captures a part's rest pose and rebuilds its local pose from that rest on each call, so motion
 * never accumulates from one frame to the next.
 */
#include "game/world/PosedPart.h"

namespace rg {

PosedPart PosedPart::of(Transform* part) {
    if (part == nullptr) return {};
    return {Ref<Transform>(part), part->localPosition(), part->localRotation()};
}

void PosedPart::place(const BodyFrame& frame, glm::vec3 offset, glm::quat motion) const {
    if (!transform) return;
    transform->setLocalPosition(frame.pivot + frame.turn * (restPosition + offset - frame.pivot) +
                                frame.shift);
    // The frame's turn comes first, motion last, so motion acts about the part's own rest axes.
    transform->setLocalRotation(frame.turn * restRotation * motion);
}

void PosedPart::turn(glm::quat motion) const {
    if (!transform) return;
    transform->setLocalPosition(restPosition);
    transform->setLocalRotation(restRotation * motion);
}

glm::quat pitchTurn(float degrees) {
    return Transform::euler({degrees, 0.0f, 0.0f});
}

}  // namespace rg
