/*
 * Opens both doors with one helper, mirrored by the sign of the direction; each door is handled on
 * its own, so one that is skipped does not stop the other.
 */
#include "game/mission/OpenCloseDoorTweening.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"

namespace rg {

void OpenCloseDoorTweening::OpenDoor() {
    slide(leftDoor, 1.0f);
    slide(rightDoor, -1.0f);
    opened_ = true;
}

void OpenCloseDoorTweening::slide(const Ref<Transform>& door, float direction) {
    const BoxCollider* box = door ? door->getComponent<BoxCollider>() : nullptr;
    if (!box) {
        log::warn("OpenCloseDoorTweening: {} has a door without a BoxCollider", gameObject().path());
        return;
    }
    const float width = box->bounds().size().x;
    // A door 3 units wide moves by 2. The move is relative, so each further call slides the door
    // again.
    tween::moveBy(*door, glm::vec3(direction * width / 1.5f, 0.0f, 0.0f), kOpenSeconds);
}

std::string OpenCloseDoorTweening::describe() const {
    return std::string("opened=") + (opened_ ? "true" : "false");
}

}  // namespace rg
