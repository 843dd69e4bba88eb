/*
 * Starts a seeded run of the game with the autoplay player on it, steps frames until a condition
 * holds, and reads the mission back from the live objects or from the save. A run must have been
 * started, by startPlaying() or startGame(), before runUntil() steps it. The readers look up the
 * mission and its UI afresh on each call, so shown() and playing() can be polled before a mission
 * exists; endMenu() cannot, as it needs the mission's UI.
 */
#include "tests/scenes/AutoplayRun.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/autoplay/AutoplayPlayer.h"
#include "game/data/DataDocument.h"
#include "game/data/GlobalDataHandler.h"
#include "game/mission/GameManager.h"
#include "game/mission/GamePlayUIManager.h"
#include "game/mission/MissionMenu.h"

namespace rg {

AutoplayPlayer& AutoplayRun::startPlaying() {
    // startGame() replaces the engine, so the seed and the player must be set on the new one,
    // after it.
    startGame();
    // One seed for every run of a test, so a failure replays.
    Random::setSeed(run().engine(), kSeed);
    return installAutoplay(run().engine());
}

bool AutoplayRun::runUntil(const std::function<bool()>& done, double realSeconds) {
    const double until = run().realTime() + realSeconds;
    // The condition is asked before the clock, so one that already holds returns true without a
    // frame, even with a limit of 0.
    while (!done()) {
        if (run().realTime() >= until) return false;
        run().step();
    }
    return true;
}

GameManager* AutoplayRun::mission() {
    return GameManager::instance();
}

GamePlayUIManager* AutoplayRun::missionUi() {
    return GamePlayUIManager::instance();
}

bool AutoplayRun::shown(const char* what) {
    const GamePlayUIManager* ui = missionUi();
    if (!ui) return false;
    const std::string_view name = what;
    // A name other than the first three is read as "failure".
    const Ref<GameObject>& overlay = name == "message"   ? ui->messageUI
                                     : name == "pause"   ? ui->pauseMenu
                                     : name == "success" ? ui->missionSuccessMenu
                                                         : ui->missionFailMenu;
    return overlay && overlay->activeInHierarchy();
}

bool AutoplayRun::playing() {
    const GameManager* game = mission();
    // A mission without a level yet is not being played, while a missing cut scene panel counts as
    // a cut scene that is over.
    if (!game || !game->currentLevel || (game->CutScenePanal && game->CutScenePanal->activeInHierarchy()))
        return false;
    return !shown("message") && !shown("pause") && !shown("success") && !shown("failure");
}

MissionMenu* AutoplayRun::endMenu(bool success) {
    const GamePlayUIManager* ui = missionUi();
    const Ref<GameObject>& menu = success ? ui->missionSuccessMenu : ui->missionFailMenu;
    return menu ? menu->getComponent<MissionMenu>() : nullptr;
}

int AutoplayRun::standardMissionsOpen() {
    return GlobalDataHandler::Instance().getMissionTypeNumber(1, "standard");
}

plist::TablePtr AutoplayRun::saveOnDisk() const {
    return readDataDocument((saveDir_ / "GameStateData.plist").string());
}

int AutoplayRun::savedStandardMissionsOpen(const plist::Table& save) {
    const plist::ListPtr regions = save.at("levelStatus").list();
    // Region 1 sits at index 1, so the list needs at least two entries; anything absent on the way
    // down gives -1.
    if (!regions || regions->size() < 2) return -1;
    const plist::TablePtr region = (*regions)[1].table();
    const plist::TablePtr standard = region ? region->at("standard").table() : nullptr;
    // The save keeps this number as text: "2" becomes 2.
    const std::string* number = standard ? standard->at("number").text() : nullptr;
    return number ? std::stoi(*number) : -1;
}

}  // namespace rg
