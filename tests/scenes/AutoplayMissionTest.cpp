// The game played end to end by the autoplay player, from a fresh save, through the same input a
// player gives: the first mission won with its pay, experience and unlock saved; a player who
// never fires losing the train; a pause asked for while the briefing holds the game; and the
// loop from the missions window into a mission and back, twice.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TapObject.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoplayHands.h"
#include "game/autoplay/AutoplayPlayer.h"
#include "game/control/GlobalGameController.h"
#include "game/data/DataDocument.h"
#include "game/data/GlobalDataHandler.h"
#include "game/menu/missions/MissionsMenuUI.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/mission/GameManager.h"
#include "game/mission/GamePlayUIManager.h"
#include "game/mission/MissionMenu.h"
#include "kits/character/SniperRifle.h"
#include "tests/scenes/AutoplayRun.h"

namespace rg {
namespace {

constexpr double kMissionLimit = 180.0;  // real seconds a mission may take from the start-up screen

class AutoplayMission : public AutoplayRun {
  protected:
    // The new player's balance of `key` as the shipped template holds it.
    int templateValue(const char* key) {
        const plist::TablePtr state = readDataDocument((dataDir_ / "GameStateData.plist").string());
        const int32_t* value = state->at(key).integer();
        return value ? *value : -1;
    }
    static int saved(const plist::Table& save, const char* key) {
        const int32_t* value = save.at(key).integer();
        return value ? *value : -1;
    }
    static const LevelModel& record(const char* key) { return *GlobalDataHandler::Instance().getLevelForKey(key); }
    static GlobalGameController& game() { return GlobalGameController::Instance(); }

    // Taps the control named `name` under `root` as a player would (its centre, through the screen).
    void tapControl(GameObject* root, const char* name) {
        GameObject* control = AutoplayHands::findActive(root, name);
        ASSERT_NE(control, nullptr) << name << " under " << (root ? root->path() : "nothing");
        tap(control->path());
    }
    static SniperRifle& playerRifle() { return *mission()->player->getComponentInChildren<SniperRifle>(); }
    // The player puts the phone down: its fingers lift and it does nothing more.
    void handsOff(AutoplayPlayer& player) { player.setEnabled(false); }
};

TEST_F(AutoplayMission, WinsTheFirstMissionFromAFreshSaveAndTheSaveHoldsThePayXpAndUnlock) {
    AutoplayPlayer& player = startPlaying();
    const int xp = templateValue("xp"), energy = templateValue("energy");
    // The player spends some of its money in the menus first: the pay adds to what it took along.
    ASSERT_TRUE(runUntil([] { return mission() != nullptr; }, kMissionLimit)) << player.describe();
    const int money = game().getMoney();
    EXPECT_LT(money, templateValue("money")) << "it bought something first";
    ASSERT_TRUE(runUntil([] { return shown("success") || shown("failure"); }, kMissionLimit))
        << "no end of the mission; the player is at: " << player.describe();
    ASSERT_TRUE(shown("success")) << player.describe();

    const LevelModel& first = record("1-standard-1");
    EXPECT_EQ(game().getMoney(), money + first.levelMoneyReward);
    EXPECT_EQ(game().currentXp, xp + first.levelXpReward);
    EXPECT_EQ(game().getCurrentEnergy(), energy - first.energyRequired) << "spent once, at the start";
    EXPECT_EQ(standardMissionsOpen(), 2);

    const plist::TablePtr save = saveOnDisk();
    EXPECT_EQ(saved(*save, "money"), money + first.levelMoneyReward);
    EXPECT_EQ(saved(*save, "xp"), xp + first.levelXpReward);
    EXPECT_EQ(saved(*save, "energy"), energy - first.energyRequired);
    EXPECT_EQ(savedStandardMissionsOpen(*save), 2);

    // The end menu tells what happened, in the figures the mission counted.
    const GameManager& played = *mission();
    const MissionMenu& menu = *endMenu(true);
    EXPECT_EQ(menu.HeadingText->text(), "Mission Success");
    EXPECT_GT(played.totalKills, 0);
    EXPECT_GE(played.totalBulletsFired, played.totalKills) << "every kill took a shot";
    EXPECT_EQ(menu.enemyKilled->text(), std::to_string(played.totalKills));
    EXPECT_EQ(menu.bulletsFired->text(), std::to_string(played.totalBulletsFired));
    EXPECT_EQ(menu.totalReward->text(), format(first.levelMoneyReward, "C0"));
    EXPECT_EQ(player.retries(), 0) << "nothing kept the player waiting: " << player.describe();
}

TEST_F(AutoplayMission, APlayerWhoNeverFiresLosesTheTrainAndEarnsNothing) {
    AutoplayPlayer& player = startPlaying();
    const int xp = templateValue("xp");
    ASSERT_TRUE(runUntil([] { return playing(); }, kMissionLimit)) << player.describe();
    const int money = game().getMoney();  // what the player took into the mission, after its shopping
    handsOff(player);
    ASSERT_TRUE(runUntil([] { return shown("message"); }, 10.0)) << "the briefing";
    tapControl(&*missionUi()->messageUI, "OK");
    ASSERT_TRUE(runUntil([] { return shown("success") || shown("failure"); }, 240.0));
    ASSERT_TRUE(shown("failure"));

    const GameManager& played = *mission();
    EXPECT_LE(played.DamageTakingSlider->value(), 0.0f) << "lost by the train's damage";
    EXPECT_EQ(played.totalKills, 0);
    EXPECT_EQ(playerRifle().feedback().lastResult, ShotResult::None) << "the player never fired";
    EXPECT_EQ(endMenu(false)->HeadingText->text(), "Mission Failed");
    EXPECT_EQ(endMenu(false)->totalReward->text(), format(0, "C0"));
    EXPECT_EQ(game().getMoney(), money);
    EXPECT_EQ(game().currentXp, xp);
    EXPECT_EQ(standardMissionsOpen(), 1) << "nothing unlocked";
    const plist::TablePtr save = saveOnDisk();
    EXPECT_EQ(saved(*save, "money"), money);
    EXPECT_EQ(savedStandardMissionsOpen(*save), 1);
}

// The briefing's box takes every touch while it is up, as a modal box does; a pause asked for
// before it comes keeps the game paused under it, and after it.
TEST_F(AutoplayMission, TheBriefingWaitsOutThePauseAndComesOnceTheMissionResumes) {
    AutoplayPlayer& player = startPlaying();
    ASSERT_TRUE(runUntil([] { return playing(); }, kMissionLimit)) << player.describe();
    handsOff(player);
    tapControl(&missionUi()->gameObject(), "Pause");
    ASSERT_TRUE(shown("pause"));
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::kPausedTimeScale);

    // The briefing's 3 s are game time, and a paused mission's game time stands still.
    EXPECT_FALSE(runUntil([] { return shown("message"); }, 4.0 * GameManager::kBriefingDelay));
    EXPECT_TRUE(shown("pause"));

    tapControl(&*missionUi()->pauseMenu, "Resume");
    EXPECT_FALSE(shown("pause"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(runUntil([] { return shown("message"); }, 2.0 * GameManager::kBriefingDelay));
}

TEST_F(AutoplayMission, GoesRoundTheMissionsLoopTwice) {
    AutoplayPlayer& player = startPlaying();
    for (int won = 1; won <= 2; ++won) {
        SCOPED_TRACE("mission " + std::to_string(won));
        ASSERT_TRUE(runUntil([] { return shown("success") || shown("failure"); }, kMissionLimit))
            << player.describe();
        ASSERT_TRUE(shown("success")) << player.describe();
        EXPECT_GT(mission()->totalKills, 0) << "won by playing, not while the cut scene ran";
        EXPECT_EQ(game().getSelectedLevel(), "1-standard-" + std::to_string(won));
        ASSERT_TRUE(runUntil(
            [] {
                const MainMenuUINavigator* nav = MainMenuUINavigator::Instance();
                return nav && nav->currentWindowName() == MainMenuUINavigator::kMissionsMenu;
            },
            30.0))
            << "back in the missions window; the player is at: " << player.describe();
        EXPECT_EQ(standardMissionsOpen(), won + 1);
        const std::string next = "1-standard-" + std::to_string(won + 1);
        const MissionsMenuUI& window = *MainMenuUINavigator::Instance()->missionsMenu->getComponent<MissionsMenuUI>();
        ASSERT_NE(window.currentModel, nullptr);
        EXPECT_EQ(window.currentModel->levelName, record(next.c_str()).levelName) << "the window offers the next one";
        EXPECT_EQ(game().getSelectedLevel(), next);
    }
    EXPECT_EQ(player.screensLeft(), 0) << player.describe();
}

}  // namespace
}  // namespace rg
