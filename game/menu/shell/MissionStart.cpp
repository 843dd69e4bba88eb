/*
 * Runs every check before spending anything, so a refusal returns false with the energy and the
 * current window as they were. Once the energy is spent, the loading screen goes up and a routine
 * on the navigator loads the scene after a real-time wait.
 */
#include "game/menu/shell/MissionStart.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "game/audio/SoundManager.h"
#include "game/control/GlobalGameController.h"
#include "game/menu/shell/InfoPopUp.h"
#include "game/menu/shell/MainMenuUINavigator.h"

namespace rg {

namespace {

// An empty scene: the one the selected mission's level key names.
Routine loadMissionAfterTheLoadingScreen(std::string scene) {
    // The routine owns its name as a std::string because it outlives the caller's string_view
    // across this wait.
    co_await realSeconds(MainMenuUINavigator::kLoadingScreenSeconds);
    if (scene.empty()) {
        GlobalGameController::Instance().loadCurrentlySelectedLevel();
    } else {
        SceneManager::loadScene(scene);
    }
}

}  // namespace

bool startSelectedMission(MainMenuUINavigator& menu, std::string_view scene) {
    GlobalGameController& game = GlobalGameController::Instance();
    const std::shared_ptr<const LevelModel> mission = game.selectedLevel;
    if (!mission) {
        log::warn("{}: mission {} has no record; nothing to start", menu.gameObject().path(),
                  game.getSelectedLevel());
        return false;
    }
    // Resolved even for an empty `scene`, so the existence check below covers the level key's
    // scene too.
    std::string sceneName = scene.empty() ? game.sceneForSelectedLevel() : std::string(scene);
    if (!SceneManager::of(menu.gameObject().engine()).hasScene(sceneName)) {
        log::error("{}: mission {} cannot start: there is no scene \"{}\"; nothing was spent",
                   menu.gameObject().path(), game.getSelectedLevel(), sceneName);
        if (InfoPopUp* info = menu.infoPop.get())
            info->initWithMessage("NOT AVAILABLE", "This mission cannot be played yet. Nothing was spent.",
                                  {});
        return false;
    }
    if (!game.isEnoughEnergy(mission->energyRequired)) {
        setActive(menu.energyPop, true);
        return false;
    }
    // From here on the start is committed: a refusal added below this would charge for a mission
    // that never begins.
    game.spendMissionEnergy(mission->energyRequired);
    SoundManager& sound = SoundManager::Instance();
    sound.PlaySfx(sound.afterStartMenu);
    setActive(menu.topBar, false);
    menu.updateWindows(menu.missionLoadingScreen.get());
    // An empty `scene` is passed on as empty, not as the resolved name, so the routine goes
    // through loadCurrentlySelectedLevel.
    menu.startRoutine(loadMissionAfterTheLoadingScreen(scene.empty() ? std::string() : std::move(sceneName)));
    return true;
}

}  // namespace rg
