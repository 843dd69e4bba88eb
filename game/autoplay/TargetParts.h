// TargetParts: what the autoplay player shoots at, whichever skill plays — the dinosaurs the waves
// bring in and the level's gathered poachers — and the parts of one a shot aims at.
#pragma once

#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/mission/DinoAI.h"
#include "game/mission/GameManager.h"
#include "game/mission/Level.h"

namespace rg {

class Collider;
class GameObject;

namespace targets {

// Whether a dinosaur or poacher still stands.
bool alive(const GameObject& target);
// Calls `visit(GameObject&)` on every dinosaur and gathered poacher of `engine`'s mission, alive
// or not.
template <class Visit>
void forEach(Engine& engine, Visit&& visit) {
    for (DinoAI* dinosaur : engine.registry<DinoAI>()) visit(dinosaur->gameObject());
    const GameManager* game = GameManager::instance(engine);
    if (const Level* level = game ? game->currentLevel.get() : nullptr) {
        for (const Ref<GameObject>& enemy : level->allCurrentLevelEnemies) {
            if (enemy) visit(*enemy);
        }
    }
}
// The same in the current engine's mission.
template <class Visit>
void forEach(Visit&& visit) {
    forEach(Engine::current(), std::forward<Visit>(visit));
}
// The body: the largest solid collider at or under the target (triggers are reaches, not
// bodies); null when it has none.
Collider* bodyOf(GameObject& target);
// The head, named so on every model (the rifle counts a hit there double); null when none.
Collider* headOf(GameObject& target);
// Half the part's smallest side: how far off its middle a shot still lands.
float radiusOf(const Collider& part);

}  // namespace targets
}  // namespace rg
