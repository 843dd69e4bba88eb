/*
 * Turns the train's exit from this trigger into a SliceIsExiting() call, passing the root object
 * as the slice. The object's own tag picks the type; tags other than "Mid" and "Exit", "Enter"
 * included, report nothing.
 */
#include "game/mission/TriggerThrower.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/mission/SceneryManager.h"

namespace rg {

void TriggerThrower::onTriggerExit(Collider& other) {
    if (!other.compareTag("Train")) return;
    SceneryManager* scenery = SceneryManager::instance(gameObject().engine());
    if (!scenery) return;
    GameObject& slice = transform().root().gameObject();
    if (gameObject().compareTag("Mid")) {
        scenery->SliceIsExiting(SliceType::Mid, &slice);
    } else if (gameObject().compareTag("Exit")) {
        scenery->SliceIsExiting(SliceType::Exit, &slice);
    }
}

std::string TriggerThrower::describe() const {
    return "type=" + gameObject().tag();
}

}  // namespace rg
