// toggleShown: shows a hidden menu object and hides a shown one (the pop-up buttons' behaviour).
#pragma once

#include "engine/core/GameObject.h"

namespace rg {

inline void toggleShown(GameObject* object) {
    if (object) object->setActive(!object->activeSelf());
}

}  // namespace rg
