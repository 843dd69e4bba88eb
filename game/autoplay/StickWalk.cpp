/*
 * Steers the character with one held finger, through repeated calls to walkTo(). The first call
 * presses the stick, later ones move the finger, and arrival or an unusable stick lifts it. A
 * false result means either still walking or not ready; ready() tells the two apart.
 */
#include "game/autoplay/StickWalk.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTraversal.h"
#include "engine/ui/VirtualStick.h"
#include "game/autoplay/AutoplayHands.h"
#include "kits/character/CharacterMotor.h"

namespace rg {

StickWalk::StickWalk(VirtualStick& stick, CharacterMotor& motor) : stick_(&stick), motor_(&motor) {}

bool StickWalk::ready() const {
    return stick_ && motor_ && stick_->isActiveAndEnabled() && motor_->IsAlive();
}

bool StickWalk::walkTo(const glm::vec3& goal, float close, HeldFinger& finger) {
    if (!ready()) {
        finger.release();
        return false;
    }
    glm::vec3 toGoal = goal - motor_->transform().position();
    // Height is dropped, so a goal above or below the player can still be reached.
    toGoal.y = 0.0f;
    const float distance = glm::length(toGoal);
    if (distance <= close) {
        stop(finger);
        return true;
    }
    const auto& area = dynamic_cast<const RectTransform&>(stick_->transform());
    const glm::vec2 landing = area.windowCenter();
    if (!finger.down()) {
        finger.press(landing);  // the stick's base comes to the thumb
        return false;
    }
    // The stick's x is the player's right and its y straight ahead.
    const glm::vec3 local = glm::inverse(motor_->transform().rotation()) * (toGoal / distance);
    // From kEaseDistance outwards the push is full; at 0.25 units it is a quarter. Its y is
    // negated below because ahead on the stick is up the window.
    const glm::vec2 push = glm::vec2(local.x, local.z) * std::min(distance / kEaseDistance, 1.0f);
    const float reach = stick_->radius * uiScale(stick_->gameObject());
    finger.moveTo(landing + glm::vec2(push.x, -push.y) * reach);
    return false;
}

void StickWalk::stop(HeldFinger& finger) {
    finger.release();
}

}  // namespace rg
