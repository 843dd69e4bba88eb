// Starting a mission from the main menu as a player does, tap by tap: into mission 1 from the
// missions window's start control or through the requirements pop-up, each spending the
// mission's energy once and handing over to the loading screen; the pop-up's way to the upgrades
// and their requirements panel; turning the missions' pages; and, with too little energy, the
// energy prompt and its refill. The mission scenes are stand-ins registered for the test.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "engine/ui/InputScriptPlayer.h"
#include "engine/ui/TapObject.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "tests/scenes/BootFixture.h"

namespace rg {
namespace {

constexpr const char* kMissions = "MainMenu/Canvas/Missions Menu";

class MissionStart : public BootFixture {
  protected:
    // The main menu, then the status and missions windows, with a stand-in for `scene`.
    void reachTheMissionsWindow(const std::string& scene) {
        reachTheMainMenu();
        run().registerScene(scene, 30, [](Scene& s) { s.createGameObject("Stand-in Mission"); });
        tap("MainMenu/Canvas/Main Menu/Actions/Play");
        tap("MainMenu/Canvas/Status Menu/Actions/Missions");
        advance(1.0);
        ASSERT_EQ(MainMenuUINavigator::Instance()->currentWindowName(), "Missions Menu");
    }
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    GlobalGameController& game() { return GlobalGameController::Instance(); }

    // Mission 1 asks for more damage than a new player's rifle (144) has.
    void missionOneAsksForMoreDamage(int damage = 200) {
        editStaticData([damage](std::string& xml) {
            const std::size_t mission = xml.find("<string>First Run</string>");
            ASSERT_NE(mission, std::string::npos);
            const std::string asked = "<key>reqDamage</key>\n\t\t\t\t\t\t<string>100</string>";
            const std::size_t at = xml.find(asked, mission);
            ASSERT_NE(at, std::string::npos);
            xml.replace(at, asked.size(),
                        "<key>reqDamage</key>\n\t\t\t\t\t\t<string>" + std::to_string(damage) + "</string>");
        });
    }
};

TEST_F(MissionStart, TheStartControlPlaysMissionOneBehindTheLoadingScreen) {
    reachTheMissionsWindow("DinoIsland");
    ASSERT_EQ(game().getSelectedLevel(), "1-standard-1");
    const int energy = game().getCurrentEnergy();
    tap(std::string(kMissions) + "/Body/Start/Start Button");
    EXPECT_TRUE(shown("MainMenu/Canvas/Loading Screen"));
    // The loading screen is up for half a second of real time before the build.
    advance(MainMenuUINavigator::kLoadingScreenSeconds - 0.1);
    EXPECT_EQ(activeSceneName(), "MainMenu");
    advance(0.2);
    EXPECT_EQ(activeSceneName(), "DinoIsland");
    EXPECT_EQ(game().getCurrentEnergy(), energy - 1) << "mission 1 costs one point, spent once";
}

TEST_F(MissionStart, IntoMissionOneThroughTheRequirementsPopUp) {
    missionOneAsksForMoreDamage();
    reachTheMissionsWindow("1-standard-1");
    const int energy = game().getCurrentEnergy();
    tap(std::string(kMissions) + "/Body/Start/Start Button");
    ASSERT_TRUE(shown("MainMenu/Canvas/Requirements Pop-up"));
    EXPECT_EQ(textAt("MainMenu/Canvas/Requirements Pop-up/Panel/Requirements/Damage/Value"), "200");
    EXPECT_TRUE(shown("MainMenu/Canvas/Requirements Pop-up/Panel/Requirements/Damage/Warning"));
    EXPECT_TRUE(shown("MainMenu/Canvas/Requirements Pop-up/Panel/Requirements/Range/Tick"));
    EXPECT_FALSE(shown("MainMenu/Canvas/Requirements Pop-up/Panel/Requirements/Zoom")) << "not asked";
    EXPECT_EQ(game().getCurrentEnergy(), energy);

    ASSERT_EQ(tapObject("MainMenu/Canvas/Requirements Pop-up/Panel/Start"), "");
    // Frame by frame up to the one that shows the loading screen, before the mission is built.
    for (int frame = 0; frame < 3 && !shown("MainMenu/Canvas/Loading Screen"); ++frame) run().step();
    ASSERT_TRUE(shown("MainMenu/Canvas/Loading Screen"));
    EXPECT_EQ(activeSceneName(), "MainMenu");
    EXPECT_FALSE(shown("MainMenu/Canvas/Top Bar"));
    EXPECT_EQ(game().getCurrentEnergy(), energy - 1);
    advance(MainMenuUINavigator::kLoadingScreenSeconds + 0.1);
    EXPECT_EQ(activeSceneName(), "1-standard-1");
    EXPECT_EQ(game().getCurrentEnergy(), energy - 1) << "spent exactly once";
}

TEST_F(MissionStart, ThePopUpsUpgradesOpensTheRequirementsPanelWhichTicksAsUpgradesAreBought) {
    missionOneAsksForMoreDamage(145);
    reachTheMissionsWindow("1-standard-1");
    game().setMoney(100000);
    game().setGold(1000);
    tap(std::string(kMissions) + "/Body/Start/Start Button");
    ASSERT_TRUE(shown("MainMenu/Canvas/Requirements Pop-up"));
    const int energy = game().getCurrentEnergy();
    tap("MainMenu/Canvas/Requirements Pop-up/Panel/Upgrades");
    advance(0.5);
    EXPECT_FALSE(shown("MainMenu/Canvas/Requirements Pop-up"));
    ASSERT_EQ(MainMenuUINavigator::Instance()->currentWindowName(), "Status Menu - Upgrades");
    const std::string panel = "MainMenu/Canvas/Status Menu - Upgrades/Requirements";
    ASSERT_TRUE(shown(panel)) << "the panel of the selected mission";
    EXPECT_EQ(textAt(panel + "/Damage/Value"), "145");
    EXPECT_TRUE(shown(panel + "/Damage/Warning"));
    EXPECT_TRUE(shown(panel + "/Range/Tick"));
    EXPECT_FALSE(shown(panel + "/Zoom")) << "not asked";

    // Muzzle steps until the rifle hits hard enough: the row turns to a tick and the panel stays.
    const std::string offers = "MainMenu/Canvas/Status Menu - Upgrades/Actions/";
    for (int step = 0; step < 3 && !shown(panel + "/Damage/Tick"); ++step) {
        tap(offers + (shown(offers + "Buy") ? "Buy" : "Buy With Either/Money"));
        tap("MainMenu/Canvas/Confirm Pop-up/Panel/Yes");
        advance(0.5);
        ASSERT_TRUE(shown(panel));
    }
    EXPECT_GE(game().equippedWeaponState->currentWeaponStats.damage, 145.0f);
    EXPECT_TRUE(shown(panel + "/Damage/Tick"));
    EXPECT_FALSE(shown(panel + "/Damage/Warning"));
    EXPECT_EQ(game().getCurrentEnergy(), energy) << "nothing spent on the way";

    // Back to the missions window, where the rifle now meets the mission.
    tap("MainMenu/Canvas/Top Bar/Back");
    advance(0.5);
    EXPECT_EQ(MainMenuUINavigator::Instance()->currentWindowName(), "Missions Menu");
}

TEST_F(MissionStart, APageOfMissionsTurnsWithItsControlsAndWithASwipe) {
    reachTheMainMenu();
    for (int won = 1; won < 12; ++won)
        GlobalDataHandler::Instance().setMissionTypeLockStatus("1-standard-" + std::to_string(won));
    tap("MainMenu/Canvas/Main Menu/Actions/Play");
    tap("MainMenu/Canvas/Status Menu/Actions/Missions");
    advance(1.0);
    const std::string page = std::string(kMissions) + "/Pages/Page";
    EXPECT_EQ(textAt(page), "2/3") << "mission 12's page";
    tap(std::string(kMissions) + "/Pages/Next Page");
    EXPECT_EQ(textAt(page), "3/3");
    tap(std::string(kMissions) + "/Pages/Previous Page");
    EXPECT_EQ(textAt(page), "2/3");

    // A finger pulls the row to the left, then to the right.
    const double at = run().realTime() + 0.2;
    auto player = InputScriptPlayer::fromText(fmt::format("{:.3f} drag 1300,440 700,440 0.3\n"
                                                          "{:.3f} drag 700,440 1300,440 0.3\n",
                                                          at, at + 1.5),
                                              "swipe.script");
    player->attach(run().engine());
    advance(1.2);
    EXPECT_EQ(textAt(page), "3/3");
    advance(1.5);
    EXPECT_EQ(textAt(page), "2/3");
    EXPECT_TRUE(player->finished());
    EXPECT_TRUE(player->errors().empty());
    EXPECT_EQ(game().getSelectedLevel(), "1-standard-12") << "a swipe taps no mission";
}

TEST_F(MissionStart, TooLittleEnergyOpensTheEnergyPromptWhoseRefillLetsTheMissionStart) {
    reachTheMissionsWindow("DinoIsland");
    game().forceSetEnergy(0);
    const int gold = game().getGold();
    tap(std::string(kMissions) + "/Body/Start/Start Button");
    ASSERT_TRUE(shown("MainMenu/Canvas/Energy Pop-up"));
    EXPECT_EQ(activeSceneName(), "MainMenu");
    EXPECT_EQ(textAt("MainMenu/Canvas/Energy Pop-up/Panel/Cost/Value"), "1");
    EXPECT_TRUE(shown("MainMenu/Canvas/Energy Pop-up/Panel/Timer"));
    EXPECT_EQ(textAt("MainMenu/Canvas/Energy Pop-up/Panel/Timer").size(), 5u) << "mm:ss";

    tap("MainMenu/Canvas/Energy Pop-up/Panel/Refill");
    EXPECT_EQ(game().getCurrentEnergy(), 10);
    EXPECT_EQ(game().getGold(), gold - 15);
    EXPECT_FALSE(shown("MainMenu/Canvas/Energy Pop-up/Panel/Timer")) << "full again";
    tap("MainMenu/Canvas/Energy Pop-up/Panel/Close");
    EXPECT_FALSE(shown("MainMenu/Canvas/Energy Pop-up"));
    tap(std::string(kMissions) + "/Body/Start/Start Button");
    advance(MainMenuUINavigator::kLoadingScreenSeconds + 0.1);
    EXPECT_EQ(activeSceneName(), "DinoIsland");
    EXPECT_EQ(game().getCurrentEnergy(), 9);
}

}  // namespace
}  // namespace rg
