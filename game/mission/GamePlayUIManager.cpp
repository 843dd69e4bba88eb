/*
 * Decides which mission menu is on screen and keeps the pause menu in step with the game's pause
 * state. One ordered check of the advert and the menus names the topmost, and both the back key
 * and the menu query rely on it. The request to rate runs on values in the settings store, so it
 * carries over from one mission scene to the next: waking raises the count, and a mission's end
 * reads it.
 */
#include "game/mission/GamePlayUIManager.h"

#include <chrono>
#include <limits>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/SystemActions.h"
#include "kits/ads/AdsService.h"
#include "game/mission/CurrentInstance.h"
#include "game/mission/GameManager.h"
#include "game/mission/MessageUI.h"
#include "game/mission/MissionMenu.h"

namespace rg {

GamePlayUIManager* GamePlayUIManager::instance(Engine& engine) {
    return currentInstance<GamePlayUIManager>(engine);
}
GamePlayUIManager* GamePlayUIManager::instance() {
    return currentInstance<GamePlayUIManager>();
}

void GamePlayUIManager::awake() {
    SingleInstance<GamePlayUIManager>::adopt(*this);
    Settings& settings = Settings::of(gameObject().engine());
    // The count rises before the mission is played, so it is 1 at the end of the first mission and
    // reaches the 2 that rateRequestDue wants in the second.
    settings.setInt(kRateCountKey, settings.getInt(kRateCountKey, 0) + 1);
    backAction().add([this] { backPressed(); }, this);
}

void GamePlayUIManager::backPressed() {
    const std::string_view over = shownMenu();
    const bool canPause = over.empty() && pauseControl && pauseControl->activeInHierarchy();
    // With the pause menu on top, Escape resumes even if the pause control is hidden.
    if (canPause || over == kPauseMenuName) TogglePauseMenuPressed();
}

// The order matters when several are up: after a won mission the request to rate can stand with
// the success menu, and "rate-us" is the answer.
const char* GamePlayUIManager::shownMenu() const {
    // Top first, as they are drawn.
    const auto up = [](const Ref<GameObject>& o) { return o && o->activeInHierarchy(); };
    if (AdsService::sharedInstance(gameObject().engine()).overlay()) return "advert";
    if (up(messageUI)) return "message";
    if (up(rateUsPop)) return "rate-us";
    if (up(missionFailMenu)) return "fail-menu";
    if (up(missionSuccessMenu)) return "success-menu";
    if (up(pauseMenu)) return kPauseMenuName;
    return "";
}

bool GamePlayUIManager::menuShown() const {
    return !std::string_view(shownMenu()).empty();
}

void GamePlayUIManager::ShowMessage(const std::string& head, const std::string& cont, bool pauseGame,
                                    std::function<void(bool)> ret) {
    if (messageUI) messageUI->setActive(true);
    if (message) message->ShowMessage(head, cont, pauseGame, std::move(ret));
}

int GamePlayUIManager::today() {
    using namespace std::chrono;
    // Rounding local time down to whole days makes the number change at local midnight, not 24
    // hours after the last request.
    return static_cast<int>(floor<days>(Clock::current().localNow()).time_since_epoch().count());
}

bool GamePlayUIManager::rateRequestDue(bool isSuccess) {
    const Settings& settings = Settings::instance();
    // The fallback is a number no real day has, so a player who was never asked passes this test.
    return isSuccess && settings.getInt(kRateCountKey, 0) >= 2 && !settings.hasKey(kRatedKey) &&
           settings.getInt(kRateAskedDayKey, std::numeric_limits<int>::min()) != today();
}

void GamePlayUIManager::ShowGameEndUI(bool isSuccess) {
    if (rateUsPop && rateRequestDue(isSuccess)) {
        // The day is stored when the request appears, whatever the answer, so a second win that
        // day does not ask again.
        Settings::of(gameObject().engine()).setInt(kRateAskedDayKey, today());
        rateUsPop->setActive(true);
    }
    const Ref<GameObject>& menu = isSuccess ? missionSuccessMenu : missionFailMenu;
    if (!menu) return;
    menu->setActive(true);
    if (MissionMenu* figures = menu->getComponent<MissionMenu>()) figures->Init(isSuccess);
}

void GamePlayUIManager::TogglePauseMenuPressed() {
    GameManager* game = GameManager::instance(gameObject().engine());
    if (!game) return;
    // The menu takes the state the toggle returns instead of flipping its own, so the two cannot
    // drift apart.
    const bool paused = game->TogglePause();
    if (pauseMenu) pauseMenu->setActive(paused);
}

std::string GamePlayUIManager::describe() const {
    const Settings& settings = Settings::of(gameObject().engine());
    return "RateFreq=" + std::to_string(settings.getInt(kRateCountKey, 0)) +
           " rated=" + (settings.hasKey(kRatedKey) ? "true" : "false") +
           " askedToday=" + (settings.getInt(kRateAskedDayKey, 0) == today() ? "true" : "false") +
           " menu=" + (menuShown() ? shownMenu() : "none");
}

}  // namespace rg
