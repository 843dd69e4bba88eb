/*
 * Hands out the engine's single CharacterEvents, which engineService finds or makes.
 */
#include "kits/character/CharacterEvents.h"

#include "engine/core/EngineService.h"

namespace rg {

CharacterEvents& CharacterEvents::of(Engine& engine) {
    return engineService<CharacterEvents>(engine, "Character Events");
}

}  // namespace rg
