/*
 * At start, a random material from the enemy manager goes onto the mesh of one named child, and a
 * flag remembers the success for the debug text.
 */
#include "game/mission/EnemySkinner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/mission/EnemyManager.h"

namespace rg {

void EnemySkinner::start() {
    EnemyManager* skins = EnemyManager::instance(gameObject().engine());
    MaterialPtr skin = skins ? skins->getRandomMaterial() : nullptr;
    // Having no skin to give is silent; only a missing hide is logged.
    if (!skin) return;
    Transform* hide = transform().find(kHideName);
    MeshRenderer* renderer = hide ? hide->getComponent<MeshRenderer>() : nullptr;
    if (!renderer) {
        log::warn("EnemySkinner: {} has no \"{}\" with a mesh to dress", gameObject().path(), kHideName);
        return;
    }
    renderer->setMaterial(std::move(skin));
    skinned_ = true;
}

std::string EnemySkinner::describe() const {
    return skinned_ ? "skinned=true" : "skinned=false";
}

}  // namespace rg
