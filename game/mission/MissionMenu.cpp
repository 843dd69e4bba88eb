/*
 * Writes the mission's totals from the GameManager into the labels and handles the menu's buttons.
 * The buttons that leave first restore normal game speed, then load a scene; flags set on the
 * GlobalGameController before the load choose what the main menu opens at. The reward button stays
 * in the scene and goes through the AdsService.
 */
#include "game/mission/MissionMenu.h"

#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalGameController.h"
#include "game/mission/GameManager.h"
#include "game/mission/GamePlayUIManager.h"
#include "kits/ads/AdsService.h"

namespace rg {

namespace {
constexpr const char* kMainMenuScene = "MainMenu";

// An unset label is skipped, and setText is called only when the text differs.
void show(const Ref<Text>& label, std::string text) {
    if (label && label->text() != text) label->setText(std::move(text));
}
std::string textOf(const Ref<Text>& label) {
    return label ? label->text() : std::string();
}
}  // namespace

// The button and heading are set before the GameManager is looked up, so they are right even
// without one; the figures then keep their old text.
void MissionMenu::Init(bool isSuccess) {
    if (doubleRewardButton) doubleRewardButton->setActive(isSuccess);
    show(HeadingText, isSuccess ? "Mission Success" : "Mission Failed");
    const GameManager* game = GameManager::instance(gameObject().engine());
    if (!game) return;
    show(enemyKilled, std::to_string(game->totalKills));
    show(bulletsFired, std::to_string(game->totalBulletsFired));
    show(damageTaken, std::to_string(game->totalDamageTaken) + "hp");
    show(totalReward, formatCurrency(game->totalMissionReward, 0));
    // formatPercent takes a fraction, so an accuracy of 50 is passed as 0.5 and reads "50%".
    show(accuracy, formatPercent(game->accuracyPercent() / 100.0, 0));
    show(headShots, formatNumber(game->totalHeadShots, 0));
    show(xpEarned, "+" + formatNumber(game->totalXpReward, 0) + " XP");
}

// Holds and the time scale are reset separately, because releasing the holds is not relied on to
// bring the scale back to 1.
void MissionMenu::restoreGameSpeed() {
    Time::releaseAllHolds();
    Time::setTimeScale(1);
}

void MissionMenu::BtnReplayPressed() {
    restoreGameSpeed();
    const EngineScenes scenes = SceneManager::of(gameObject().engine());
    // Reloads the active scene by its own name, so replay is not tied to a particular mission
    // scene.
    scenes.loadScene(scenes.activeScene().name());
}

void MissionMenu::BtnNextPressed() {
    restoreGameSpeed();
    SceneManager::of(gameObject().engine()).loadScene(kMainMenuScene);
}

void MissionMenu::GunShopPressed() {
    restoreGameSpeed();
    GlobalGameController::Instance(gameObject().engine()).openToArsenal = true;
    SceneManager::of(gameObject().engine()).loadScene(kMainMenuScene);
}

void MissionMenu::GoToMainMenu() {
    leaveForMissionsWindow();
}

// Being static, it has no game object to take an engine from, so it uses the calls without an
// engine argument. Clearing openToArsenal keeps an earlier arsenal request from standing beside
// the missions window's flag.
void MissionMenu::leaveForMissionsWindow() {
    restoreGameSpeed();
    GlobalGameController& game = GlobalGameController::Instance();
    game.openToArsenal = false;
    game.openToMainMenu = true;
    SceneManager::loadScene(kMainMenuScene);
}

void MissionMenu::DoubleRewardPressed() {
    AdsService& ads = AdsService::sharedInstance(gameObject().engine());
    if (!ads.isRewardedVideoAvailable(kAdPlacement)) {
        if (GamePlayUIManager* ui = GamePlayUIManager::instance(gameObject().engine()))
            ui->ShowMessage("Sorry Honey", "No Video Ads Available", false, {});
        // Returns before the payment and leaves the button active, so the player can try again.
        return;
    }
    ads.showRewardedVideo(kAdPlacement);
    ads.requestRewardedVideo(kAdPlacement);
    GlobalGameController::Instance(gameObject().engine()).setMoney(kDoubleReward);
    // Hidden after a payout, so the button pays once until Init(true) shows it again.
    if (doubleRewardButton) doubleRewardButton->setActive(false);
}

std::string MissionMenu::describe() const {
    return "heading=\"" + textOf(HeadingText) + "\" kills=" + textOf(enemyKilled) +
           " shots=" + textOf(bulletsFired) + " damage=" + textOf(damageTaken) +
           " reward=" + textOf(totalReward) + " accuracy=" + textOf(accuracy) + " heads=" + textOf(headShots) +
           " xp=\"" + textOf(xpEarned) + "\"";
}

}  // namespace rg
