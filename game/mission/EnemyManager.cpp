/*
 * Holds the skins and hands out a random one, with the instance registered in awake so that both
 * instance lookups can find it.
 */
#include "game/mission/EnemyManager.h"

#include <cstdint>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "game/mission/CurrentInstance.h"

namespace rg {

EnemyManager* EnemyManager::instance(Engine& engine) {
    return currentInstance<EnemyManager>(engine);
}
EnemyManager* EnemyManager::instance() {
    return currentInstance<EnemyManager>();
}

void EnemyManager::awake() {
    SingleInstance<EnemyManager>::adopt(*this);
}

MaterialPtr EnemyManager::getRandomMaterial() {
    // Returns before the draw, because an empty list has no valid index to choose.
    if (allMaterials.empty()) return nullptr;
    return allMaterials[Random::stream(kRandomPurpose)
                            .below(static_cast<std::uint32_t>(allMaterials.size()))];
}

std::string EnemyManager::describe() const {
    return "skins=" + std::to_string(allMaterials.size());
}

}  // namespace rg
