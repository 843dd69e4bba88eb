// Starting a mission from the main menu as a player does, tap by tap: into mission 1 from the
// missions window's start control or through the requirements pop-up, each spending the
// mission's energy once and handing over to the loading screen; and, with too little energy, the
// energy prompt and its refill. The mission scenes are stand-ins registered for the test.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TapObject.h"
#include "game/control/GlobalGameController.h"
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

    // Mission 1 asks for more damage than a new player's rifle has.
    void missionOneAsksForMoreDamage() {
        editStaticData([](std::string& xml) {
            const std::size_t mission = xml.find("<string>First Run</string>");
            ASSERT_NE(mission, std::string::npos);
            const std::string asked = "<key>reqDamage</key>\n\t\t\t\t\t\t<string>100</string>";
            const std::size_t at = xml.find(asked, mission);
            ASSERT_NE(at, std::string::npos);
            xml.replace(at, asked.size(), "<key>reqDamage</key>\n\t\t\t\t\t\t<string>200</string>");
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
