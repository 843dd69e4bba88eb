// The autoplay player in the main menu: it finds its way to a mission from wherever the menu was
// left, through the windows' own buttons, closing what lies over them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "game/autoplay/AutoplayPlayer.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "tests/scenes/AutoplayRun.h"

namespace rg {
namespace {

class AutoplayMenu : public AutoplayRun {};

TEST_F(AutoplayMenu, FromADeepWindowWithAPopUpOpenItFindsItsWayIntoAMission) {
    reachTheMainMenu();
    for (const char* path :
         {"Main Menu/Actions/Vehicles", "Vehicles Menu/Actions/Garage", "Vehicles Menu - Garage/Actions/Repair"}) {
        tap("MainMenu/Canvas/" + std::string(path));
        advance(0.8);
    }
    MainMenuUINavigator::Instance()->optionsButtonPressed();  // left open over the window
    advance(0.8);
    ASSERT_EQ(MainMenuUINavigator::Instance()->currentWindowName(), MainMenuUINavigator::kVehiclesMenuRepair);
    ASSERT_TRUE(object("MainMenu/Canvas/Options Pop-up").activeInHierarchy());

    log::LogCapture log;
    AutoplayPlayer& player = installAutoplay(run().engine());
    ASSERT_TRUE(runUntil([] { return mission() != nullptr; }, 30.0)) << player.describe();
    EXPECT_TRUE(log.contains("close the options pop-up"));
    EXPECT_TRUE(log.contains("tap Back towards the missions"));
    EXPECT_EQ(player.retries(), 0) << player.describe();
}

}  // namespace
}  // namespace rg
