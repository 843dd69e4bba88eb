// ShowToggle: flipping a menu object that the scene may have left unset between shown and hidden.
#pragma once

#include "engine/core/GameObject.h"

namespace rg {

// Shows a hidden menu object and hides a shown one (the pop-up buttons' behaviour).
inline void toggleShown(GameObject* object) {
    if (object) object->setActive(!object->activeSelf());
}

}  // namespace rg
