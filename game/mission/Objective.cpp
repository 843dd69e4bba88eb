/*
 * Derives the objective afresh from the level's state on each call and keeps nothing between
 * calls. Gathered enemies decide the path: with any, poachers then pad; with none, the waves.
 */
#include "game/mission/Objective.h"

#include <cmath>

#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "game/mission/ActionPoint.h"
#include "game/mission/GameManager.h"
#include "game/mission/Level.h"
#include "game/mission/SpawnManager.h"

namespace rg {

Objective currentObjective(const GameManager& game) {
    Objective objective;
    const Level* level = game.currentLevel.get();
    if (!level) return objective;
    const int poachers = static_cast<int>(level->allCurrentLevelEnemies.size());
    if (poachers > 0) {
        const int downed = level->HowManyEnemiesAreDead();
        // With 3 gathered and 1 dead this gives 1 of 3; at 3 of 3 it falls through to the pad,
        // where done and total stay 0.
        if (downed < poachers) return {ObjectiveKind::DownThePoachers, downed, poachers};
        objective.kind = ObjectiveKind::StandOnThePad;
        const ActionPoint* pad = level->endPoint ? level->endPoint->gameObject().getComponent<ActionPoint>() : nullptr;
        // Rounding down keeps a fill of 0.999 at 99, so 100 is not shown early. The small addition
        // lifts a product just under a whole number, such as 39.99999, to 40.
        if (pad && pad->isFilling())
            objective.padPercent = static_cast<int>(std::floor(pad->fill() * 100.0f + 1e-4f));
        return objective;
    }
    const SpawnManager* waves =
        level->EnemyManager ? level->EnemyManager->getComponent<SpawnManager>() : nullptr;
    // A level without a SpawnManager reads as 0 of 0 waves.
    objective.total = waves ? static_cast<int>(waves->Waves.size()) : 0;
    objective.done = waves ? waves->wavesBeaten() : 0;
    return objective;
}

std::string objectiveLine(const Objective& objective) {
    switch (objective.kind) {
        case ObjectiveKind::DownThePoachers:
            return "Down the poachers " + formatNumber(objective.done, 0) + "/" + formatNumber(objective.total, 0);
        case ObjectiveKind::StandOnThePad:
            return objective.padPercent < 0 ? std::string("Stand on the pad")
                                            : "Stand on the pad " + formatPercent(objective.padPercent / 100.0, 0);
        case ObjectiveKind::OutlastTheWaves:
            return "Outlast the waves " + formatNumber(objective.done, 0) + "/" + formatNumber(objective.total, 0);
    }
    // Reached only if kind holds a value outside the enumerators.
    return {};
}

}  // namespace rg
