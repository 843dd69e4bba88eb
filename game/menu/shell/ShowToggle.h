// ShowToggle: showing and hiding menu objects that the scene may have left unset.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace rg {

// Shows a hidden menu object and hides a shown one (the pop-up buttons' behaviour).
inline void toggleShown(GameObject* object) {
    if (object) object->setActive(!object->activeSelf());
}

// Shows or hides the object, if there is one.
inline void setShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->setActive(shown);
}

}  // namespace rg
