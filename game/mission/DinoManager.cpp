/*
 * Places the dinosaurs in one pass at start, then counts them down through CheckLevel. HowManyDino
 * serves both steps: it bounds the loop first and is the remaining count afterwards.
 */
#include "game/mission/DinoManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "game/mission/GameManager.h"

namespace rg {

void DinoManager::start() {
    if (HowManyDino <= 0 || Dinos.empty()) return;
    for (std::size_t i = 0; i < static_cast<std::size_t>(HowManyDino); ++i) {
        // A missing point ends the placing altogether; later points are not tried.
        if (i >= SpawnPoint.size() || !SpawnPoint[i]) {
            log::error("DinoManager: {} has no spawn point {}", gameObject().path(), i);
            break;
        }
        const Transform& point = *SpawnPoint[i];
        GameObject& copy =
            instantiate(Dinos[static_cast<std::size_t>(DinoCounter)], point.position(), point.rotation());
        gameObject().setActive(false);
        TotalDino.emplace_back(copy);
        // Wraps round the templates: with three of them, five dinosaurs use 0, 1, 2, 0, 1.
        DinoCounter = (DinoCounter + 1) % static_cast<std::int32_t>(Dinos.size());
    }
}

void DinoManager::CheckLevel() {
    // Once ended, further calls leave the count alone and cannot report success again.
    if (ended_) return;
    --HowManyDino;
    if (HowManyDino > 0) return;
    ended_ = true;
    if (GameManager* game = GameManager::instance(gameObject().engine())) game->LevelEndEvent(true);
}

std::string DinoManager::describe() const {
    return "placed=" + std::to_string(TotalDino.size()) + " left=" + std::to_string(HowManyDino);
}

}  // namespace rg
