// ShowcaseTurn: the turn of a showcase model about the vertical axis, the angle the menu keeps
// from window to window (its local rotation's angle about y, degrees).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace rg {

// Turns `model`, when there is one, to `yaw` about the vertical; its other angles stay.
inline void turnToYaw(GameObject* model, float yaw) {
    if (!model) return;
    Transform& t = model->transform();
    const glm::vec3 euler = t.localEulerAngles();
    t.setLocalEulerAngles({euler.x, yaw, euler.z});
}

}  // namespace rg
