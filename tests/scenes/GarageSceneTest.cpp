// The garage played from the main menu by taps, as a player would: buying the SUV, equipping it
// and finding it on the vehicles window's stand, repairing it once it has been knocked about, and
// looking it over in the free view.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SystemActions.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/audio/LevelOrbitCamera.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "tests/scenes/BootFixture.h"

namespace rg {
namespace {

constexpr double kSettle = 1.0;  // a tap, and what it sets going
// These three are built from one another, so they must stay in this order: globals of one file are
// initialised from top to bottom, and kGarage or kList placed above its prefix would be built from
// a string that does not exist yet.
const std::string kCanvas = "MainMenu/Canvas/";
const std::string kGarage = kCanvas + "Vehicles Menu - Garage/";
const std::string kList = kGarage + "Body/Vehicle List/Vehicles/";

class GarageScene : public BootFixture {
  protected:
    // Gives the menu a second of game time after the tap, so that a window it opens is in place
    // before the next check or tap looks for it.
    void press(const std::string& path) {
        tap(path);
        advance(kSettle);
    }
    // Asks about the whole chain of parents: an object that is switched on itself still counts as
    // hidden when a window above it is off.
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    GlobalGameController& game() { return GlobalGameController::Instance(); }
    std::string window() { return MainMenuUINavigator::Instance()->currentWindowName(); }
};

TEST_F(GarageScene, TheSuvIsBoughtEquippedShownOnTheStandAndRepairedAfterItWasKnockedAbout) {
    reachTheMainMenu();
    // setMoney takes a change, not a total. Adding 20000 less the present sum leaves exactly
    // 20000, whatever the save began with, and the sums checked below all count from there.
    game().setMoney(20000 - game().getMoney());
    press(kCanvas + "Main Menu/Actions/Vehicles");
    press(kCanvas + "Vehicles Menu/Actions/Garage");
    ASSERT_EQ(window(), "Vehicles Menu - Garage");
    EXPECT_TRUE(shown("MainMenu/Main Camera/VH_HOLDER/Pickup")) << "it opens on the vehicle in use";
    EXPECT_FALSE(shown("MainMenu/Main Camera/Status Vehicles")) << "the carousel stands in for the stand";

    // Along the list, a neighbour at a time, from the pickup in use to the SUV.
    for (const char* key : {"limo", "taxi", "coupé", "suv"}) press(kList + key + " Button");
    // The heading and the price follow the vehicle last tapped in the list, not the one in use,
    // which is still the pickup until Equip is pressed.
    EXPECT_EQ(textAt(kGarage + "Body/Features/Heading/Vehicle Name"), "SUV");
    EXPECT_EQ(textAt(kGarage + "Actions/Buy/Price"), "14000");
    press(kGarage + "Actions/Buy");
    // 20000 less the price of 14000.
    EXPECT_EQ(game().getMoney(), 6000);
    EXPECT_TRUE(game().isCarOwned("suv"));
    EXPECT_TRUE(shown(kList + "suv Button/Owned"));
    press(kGarage + "Actions/Equip");
    EXPECT_TRUE(shown(kGarage + "Actions/Equipped"));
    // Buying and equipping are separate steps. The key stored here is what the stand and the
    // vehicles window's heading are expected to follow once the garage is left.
    EXPECT_EQ(GlobalDataHandler::Instance().getEquippedCarKey(), "suv");

    // Leaving the garage swaps the two displays: the carousel under VH_HOLDER goes off and the
    // stand comes back, now with the SUV in the pickup's place.
    press(kCanvas + "Top Bar/Back");
    ASSERT_EQ(window(), "Vehicles Menu");
    EXPECT_TRUE(shown("MainMenu/Main Camera/Status Vehicles/SUV"));
    EXPECT_FALSE(shown("MainMenu/Main Camera/Status Vehicles/Pickup"));
    EXPECT_FALSE(shown("MainMenu/Main Camera/VH_HOLDER"));
    EXPECT_EQ(textAt(kCanvas + "Vehicles Menu/Body/Features/Heading/Vehicle Name"), "SUV");

    // Stored before the repair window opens, since its figures are read straight after. At 40 of
    // 100 there are 60 points to restore for 900, which is 15 a point.
    GlobalDataHandler::Instance().saveCarHealth("suv", 40);  // what a driving mission left of it
    press(kCanvas + "Vehicles Menu/Actions/Repair");
    const std::string repair = kCanvas + "Vehicles Menu - Repair/";
    EXPECT_EQ(textAt(repair + "Body/Cost/Price"), "900");
    EXPECT_EQ(textAt(repair + "Body/Health/Value"), "40%");
    EXPECT_FALSE(shown(repair + "Body/No Repair Needed"));
    press(repair + "Actions/Repair");
    // 6000 left from the purchase, less the 900 for the repair. The window stays open and must
    // refresh itself: the cost falls to 0 and the note that no repair is needed appears.
    EXPECT_EQ(game().getMoney(), 5100);
    EXPECT_EQ(GlobalDataHandler::Instance().getCarHealth("suv"), 100);
    EXPECT_EQ(textAt(repair + "Body/Cost/Price"), "0");
    EXPECT_TRUE(shown(repair + "Body/No Repair Needed"));
}

// Two passes over the same path, one with a sound pickup and one with a damaged one, then a repair
// the player cannot pay for.
TEST_F(GarageScene, RepairsFromTheGarageShowTheVehicleAndOfferARepairOnlyWhenOneIsNeeded) {
    reachTheMainMenu();
    const std::string repair = kCanvas + "Vehicles Menu - Repair/";
    // The order matters: the damaged pass comes last, so that after the loop the repair window is
    // still open on a pickup at 40 with its button enabled, which the refused repair below starts
    // from.
    for (const int health : {100, 40}) {
        SCOPED_TRACE(health);
        GlobalDataHandler::Instance().saveCarHealth("pickup", health);
        // The first pass ends in the repair window, so the second has to be put back in the main
        // menu before it can tap its way in again.
        MainMenuUINavigator::Instance()->updateWindows(MainMenuUINavigator::Instance()->mainMenu.get());
        press(kCanvas + "Main Menu/Actions/Vehicles");
        press(kCanvas + "Vehicles Menu/Actions/Garage");
        press(kGarage + "Actions/Repair");
        ASSERT_EQ(window(), "Vehicles Menu - Repair");
        // Coming from the garage, the repair window must take down the garage's carousel and bring
        // back the stand, just as it does when opened from the vehicles window.
        EXPECT_TRUE(shown("MainMenu/Main Camera/Status Vehicles/Pickup")) << "the vehicle being repaired";
        EXPECT_FALSE(shown("MainMenu/Main Camera/VH_HOLDER"));
        // The button and the note exclude each other: at 100 the note shows and the button is
        // dead, at 40 it is the other way round.
        EXPECT_EQ(object(repair + "Actions/Repair").getComponent<Button>()->interactable(), health < 100);
        EXPECT_EQ(shown(repair + "Body/No Repair Needed"), health == 100);
    }
    // Again a change that sets the total, here to 500. The repair from 40 costs 900, so the
    // message has to name the missing 400.
    game().setMoney(500 - game().getMoney());
    press(repair + "Actions/Repair");
    // A refused repair leaves the health as it was; the pop-up is the only outcome.
    EXPECT_EQ(GlobalDataHandler::Instance().getCarHealth("pickup"), 40);
    EXPECT_TRUE(shown(kCanvas + "Info Pop-up"));
    EXPECT_EQ(
        textAt(kCanvas + "Info Pop-up/Panel/Message"),
        "The repair of the Pickup costs 900 money: you need 400 more money. Win missions to earn money, "
        "or watch a video for 100 money.");
}

// Both ways out are tried in one visit. Each pass has to end in the garage with its controls back,
// because the next one begins by tapping View there.
TEST_F(GarageScene, TheFreeViewStandsInForTheMenuUntilItIsClosedOrTheBackKeyIsPressed) {
    reachTheMainMenu();
    press(kCanvas + "Main Menu/Actions/Vehicles");
    press(kCanvas + "Vehicles Menu/Actions/Garage");
    for (const char* closing : {"close", "back key"}) {
        SCOPED_TRACE(closing);
        press(kGarage + "Actions/View");
        EXPECT_TRUE(shown(kCanvas + "Vehicle Viewer"));
        EXPECT_FALSE(shown(kCanvas + "Vehicles Menu - Garage"));
        EXPECT_FALSE(shown(kCanvas + "Top Bar"));
        // The viewer shows a model on a platform of its own out in the valley, apart from the
        // carousel and the stand, and only the chosen vehicle may be on.
        EXPECT_TRUE(shown("MainMenu/Valley/Vehicle Platform/Vehicles/Pickup"));
        EXPECT_FALSE(shown("MainMenu/Valley/Vehicle Platform/Vehicles/SUV"));
        EXPECT_EQ(textAt(kCanvas + "Vehicle Viewer/Heading/Vehicle Name"), "Pickup");
        EXPECT_FALSE(object("MainMenu/Main Camera").getComponent<Camera>()->enabled());
        EXPECT_EQ(Camera::main(), nullptr) << "the menu's camera is idle; the viewer's draws";

        LevelOrbitCamera& orbit =
            *object("MainMenu/Valley/Vehicle Platform/Orbit").getComponent<LevelOrbitCamera>();
        press(kCanvas + "Vehicle Viewer/Controls/Zoom In");
        // One tap brings the camera 2.8 nearer, from 16 to 13.2. The second pass expects the same
        // figure, so the distance must start from 16 again each time the view opens.
        EXPECT_FLOAT_EQ(orbit.DesiredCameraZoomDistance, 16.0f - 2.8f);

        // Wrapped in a std::string because == between two char pointers would compare addresses,
        // not letters.
        if (std::string(closing) == "close") {
            press(kCanvas + "Vehicle Viewer/Close");
        } else {
            // Invoked directly, not through press(), so the settling time has to be given by hand.
            backAction().invoke();  // Escape, or the phone's back key
            advance(kSettle);
        }
        EXPECT_FALSE(shown(kCanvas + "Vehicle Viewer"));
        EXPECT_FALSE(shown("MainMenu/Valley/Vehicle Platform"));
        // The viewer must use up the back action. Were it passed on, the navigator would also step
        // back and the window would be "Vehicles Menu".
        EXPECT_EQ(window(), "Vehicles Menu - Garage") << "the back key went no further";
        EXPECT_TRUE(shown(kCanvas + "Vehicles Menu - Garage"));
        EXPECT_TRUE(shown(kCanvas + "Top Bar"));
        EXPECT_TRUE(object("MainMenu/Main Camera").getComponent<Camera>()->enabled());
    }
}

}  // namespace
}  // namespace rg
