/*
 * Finds or creates the engine's single notification component under a fixed object name.
 */
#include "kits/character/CharacterEvents.h"

#include "engine/core/SingleInstance.h"

namespace rg {

CharacterEvents& CharacterEvents::of(Engine& engine) {
    return SingleInstance<CharacterEvents>::obtain(engine, "Character Events");
}

}  // namespace rg
