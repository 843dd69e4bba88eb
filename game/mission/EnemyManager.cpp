#include "game/mission/EnemyManager.h"

#include "engine/core/Ref.h"
#include "game/mission/CurrentInstance.h"

namespace rg {

EnemyManager* EnemyManager::instance() {
    return currentInstance<EnemyManager>();
}

void EnemyManager::awake() {
    SingleInstance<EnemyManager>::adopt(*this);
}

MaterialPtr EnemyManager::getRandomMaterial() {
    if (allMaterials.empty()) return nullptr;
    std::uniform_int_distribution<std::size_t> pick(0, allMaterials.size() - 1);
    return allMaterials[pick(random_)];
}

std::string EnemyManager::describe() const {
    return "skins=" + std::to_string(allMaterials.size());
}

}  // namespace rg
