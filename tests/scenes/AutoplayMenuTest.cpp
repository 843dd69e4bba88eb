// The autoplay player in the main menu: it finds its way to a mission from wherever the menu was
// left, through the windows' own buttons, closing what lies over them; short of energy it refills
// through the energy prompt when it has the gold, and otherwise waits for energy to come back.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/plist/PlistWriter.h"
#include "game/autoplay/AutoplayPlayer.h"
#include "game/control/GlobalEnergyHandler.h"
#include "game/control/GlobalGameController.h"
#include "game/data/DataDocument.h"
#include "game/data/GlobalDataHandler.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "tests/scenes/AutoplayRun.h"

namespace rg {
namespace {

class AutoplayMenu : public AutoplayRun {
  protected:
    // A save of the new player's but with this energy and gold, where the next start reads it.
    void saveWith(int energy, int gold) {
        plist::TablePtr state = readDataDocument((dataDir_ / "GameStateData.plist").string());
        state->insert_or_assign("energy", energy);
        state->insert_or_assign("gold", gold);
        std::string error;
        ASSERT_TRUE(plist::writeFile(saveDir_ / "GameStateData.plist", *state, error)) << error;
    }
};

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

// The missions window offers the furthest mission of the furthest open region, and the player
// starts what it offers: past page 1 of region 1, and into region 2 once region 1 is won.
TEST_F(AutoplayMenu, ItStartsTheFurthestMissionOnItsPageAndRegionTwoOnceOpen) {
    struct Case {
        const char* name;
        int regionOneReached;
        bool regionTwoOpen;
        const char* expected;
    };
    const Case cases[] = {{"page 2 of region 1", 12, false, "1-standard-12"},
                          {"region 2", 22, true, "2-standard-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plist::TablePtr state = readDataDocument((dataDir_ / "GameStateData.plist").string());
        const plist::ListPtr regions = state->at("levelStatus").list();
        const plist::TablePtr one = regions->at(1).table()->at("standard").table();
        one->insert_or_assign("number", std::to_string(c.regionOneReached));
        regions->at(2).table()->at("standard").table()->insert_or_assign("lock", !c.regionTwoOpen);
        std::string error;
        ASSERT_TRUE(plist::writeFile(saveDir_ / "GameStateData.plist", *state, error)) << error;
        log::LogCapture log;
        AutoplayPlayer& player = startPlaying();
        ASSERT_TRUE(runUntil([] { return mission() != nullptr; }, 60.0)) << player.describe();
        EXPECT_TRUE(log.contains(std::string("start mission ") + c.expected)) << player.describe();
        EXPECT_EQ(GlobalGameController::Instance().getSelectedLevel(), c.expected);
    }
}

// Once driving missions are open the player looks after its vehicle in the garage, by taps: a
// low pickup repaired, then the sturdiest vehicle the money covers bought and equipped. An open
// mission type whose asks the rifle meets is played before the standard mission; one it falls
// short of is left for later.
TEST_F(AutoplayMenu, WithDrivingOpenItRepairsBuysAVehicleAndPlaysTheOpenTypesItIsReadyFor) {
    struct Case {
        const char* name;
        const char* openType;
        int money;
        const char* expected;  // the mission it starts
    };
    const Case cases[] = {{"driving, asks what the M24 has", "driving", 20000, "1-driving-1"},
                          {"boss, asks more than the M24 can have", "boss", 300, "1-standard-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plist::TablePtr state = readDataDocument((dataDir_ / "GameStateData.plist").string());
        state->insert_or_assign("money", c.money);
        state->at("carHealths").table()->insert_or_assign("pickup", 30);
        state->at("levelStatus").list()->at(1).table()->at(c.openType).table()->insert_or_assign("lock", false);
        std::string error;
        ASSERT_TRUE(plist::writeFile(saveDir_ / "GameStateData.plist", *state, error)) << error;
        log::LogCapture log;
        AutoplayPlayer& player = startPlaying();
        ASSERT_TRUE(runUntil([] { return mission() != nullptr; }, 150.0)) << player.describe();
        EXPECT_EQ(GlobalGameController::Instance().getSelectedLevel(), c.expected);
        EXPECT_TRUE(log.contains(std::string("start mission ") + c.expected)) << player.describe();
        if (std::string_view(c.openType) != "driving") continue;
        EXPECT_TRUE(log.contains("go to buy the pickup's repair for 1050 money: the pickup's health is down to 30"));
        EXPECT_TRUE(log.contains("tap REPAIR for the repair"));
        EXPECT_TRUE(log.contains("bought the pickup's repair for 1050 money"));
        EXPECT_TRUE(log.contains("tap the suv in the vehicle list, towards the suv"));
        EXPECT_TRUE(log.contains("bought the suv for 14000 money"));
        EXPECT_TRUE(log.contains("tap driving for mission 1-driving-1"));
        EXPECT_EQ(GlobalDataHandler::Instance().getCarHealth("pickup"), 100);
        EXPECT_EQ(GlobalGameController::Instance().getEquipedCarKey(), "suv");
        EXPECT_TRUE(GlobalGameController::Instance().isCarOwned("suv"));
    }
}

struct ShortOfEnergy {
    const char* name;
    int gold;
    const char* decision;  // what the player decides at the energy prompt
    bool waits;            // for a point of energy to come back
    int goldAfter;
};

class AutoplayEnergy : public AutoplayMenu, public ::testing::WithParamInterface<ShortOfEnergy> {};

TEST_P(AutoplayEnergy, OutOfEnergyThePlayerStartsTheMissionAllTheSame) {
    const ShortOfEnergy& c = GetParam();
    saveWith(0, c.gold);
    log::LogCapture log;
    AutoplayPlayer& player = startPlaying();
    const double start = run().realTime();
    ASSERT_TRUE(runUntil([] { return mission() != nullptr; }, 150.0)) << player.describe();
    EXPECT_TRUE(log.contains(c.decision)) << c.name;
    const double refill = GlobalEnergyHandler::Instance().energyBarFillRate;
    EXPECT_EQ(run().realTime() - start >= refill, c.waits) << c.name;
    const GlobalGameController& game = GlobalGameController::Instance();
    EXPECT_EQ(game.getGold(), c.goldAfter);
    EXPECT_EQ(game.getCurrentEnergy(), (c.waits ? 1 : GlobalGameController::kMaxEnergy) - 1)
        << "the mission's one point spent once";
    EXPECT_EQ(player.retries(), 0) << player.describe();
}

INSTANTIATE_TEST_SUITE_P(Prompts, AutoplayEnergy,
                         ::testing::Values(ShortOfEnergy{"gold_for_a_refill", 25, "refill energy for 15 gold", false, 10},
                                           ShortOfEnergy{"no_gold", 14, "wait for energy", true, 14}),
                         [](const ::testing::TestParamInfo<ShortOfEnergy>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rg
