/*
 * Settles which mission a scene plays and gathers its key, record and wave plan. chooseMission
 * takes one of two routes: with the global data ready it follows the controller's selection,
 * otherwise it goes by the scene's name and reads the static data file. Either route may return
 * without a plan, and chooseMission then fills in the plain one, so its callers can use the plan
 * unchecked.
 */
#include "scenes/mission/MissionChoice.h"

#include <exception>

#include "engine/core/ContentSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/control/GlobalGameController.h"
#include "game/data/DataDocument.h"
#include "game/data/GlobalDataHandler.h"
#include "game/data/StaticData.h"
#include "game/data/Utilities.h"

namespace rg {

namespace {

constexpr const char* kFirstMission = "1-standard-1";

std::shared_ptr<const WavePlan> plainPlan() {
    auto plan = std::make_shared<WavePlan>();
    plan->poachers = 1;
    plan->waves = {WaveMix{.raptors = 3}, WaveMix{.raptors = 4}};
    return plan;
}

bool dataLoaded() {
    // The instance is tested first, so Instance() is not called when there is none.
    return GlobalDataHandler::hasInstance() && GlobalDataHandler::Instance().isReady;
}

// The mission a scene started on its own plays, and its record and plan from the shipped file.
MissionChoice standAlone(const Scene& scene) {
    MissionChoice choice;
    const auto named = Utilities::getMeLevelStruct(scene.name());
    // A name that does not parse falls back to kFirstMission, which is dereferenced unchecked and
    // so must itself stay a valid key.
    choice.key = named ? *named : *Utilities::getMeLevelStruct(kFirstMission);
    // Done before the file is read, so the controller holds the key even if reading throws.
    GlobalGameController::Instance().setThisLevel(choice.key.levelName);
    try {
        const std::string path = ContentSource::location(StaticData::kFileName);
        StaticData data;
        data.buildAll(RecordReader(readDataDocument(path), path, ""));
        // A throw in this block leaves whatever was not yet assigned null, while the key is
        // already set.
        choice.level = data.getLevelForKey(choice.key.levelName);
        choice.plan = data.getWavePlan(choice.key.levelType, choice.key.regionNumber, choice.key.levelNumber);
    } catch (const std::exception& e) {
        log::error("Mission {}: the static data cannot be read, a plain plan is played: {}", scene.name(),
                   e.what());
    }
    return choice;
}

MissionChoice selected() {
    MissionChoice choice;
    const GlobalGameController& game = GlobalGameController::Instance();
    const auto parts = Utilities::getMeLevelStruct(game.getSelectedLevel());
    choice.key = parts ? *parts : *Utilities::getMeLevelStruct(kFirstMission);
    choice.level = game.selectedLevel;
    choice.plan = GlobalDataHandler::Instance().getWavePlan(choice.key.levelType, choice.key.regionNumber,
                                                               choice.key.levelNumber);
    return choice;
}

}  // namespace

MissionChoice chooseMission(const Scene& scene) {
    MissionChoice choice = dataLoaded() ? selected() : standAlone(scene);
    if (!choice.plan) {
        log::error("Mission {}: no wave plan for \"{}\", a plain plan is played", scene.name(),
                   choice.key.levelName);
        choice.plan = plainPlan();
    }
    return choice;
}

}  // namespace rg
