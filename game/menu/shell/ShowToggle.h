// ShowToggle: flipping a menu object that the scene may have left unset between shown and hidden.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/GameObject.h"

namespace rg {

// Shows a hidden menu object and hides a shown one (the pop-up buttons' behaviour).
inline void toggleShown(GameObject* object) {
    if (object) object->setActive(!object->activeSelf());
}

// The same for the object at `index` of `objects`; an index outside them is ignored.
inline void toggleShownAt(std::span<const Ref<GameObject>> objects, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= objects.size()) return;
    toggleShown(objects[static_cast<std::size_t>(index)].get());
}

}  // namespace rg
