// Following the vehicle in the middle of the garage's list: what refreshes and when, the carousel
// and its turn, taps that glide the list, and the vehicles' pose after a tap.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Tweens.h"
#include "tests/game/menu/garage/GarageFixture.h"

namespace rg {
namespace {

using testing::GarageFixture;

// Checks how the garage follows the vehicle in the middle of its list. A test moves the panel or
// taps a button, lets frames or seconds pass, and then compares the selected key, the snapped
// button index, the carousel and the statistics. The timing matters: a selection needs a frame,
// while turns, glides and poses take a while, so some checks are made before the movement ends and
// others after it.
class Selection : public GarageFixture {
  protected:
    float carouselYaw() { return object("VH_HOLDER").transform().eulerAngles().y; }
    void tapButton(const std::string& key) {
        // Runs the click handlers of the button, which buildList() connected to the list's
        // carButtonPressed().
        object(kGarage + "/List/Vehicles/" + key + " Button").getComponent<Button>()->press();
    }
};

TEST_F(Selection, OnlyAChangeOfTheMiddleVehicleRefreshesAndEachChangeStartsOneTurn) {
    openGarage();
    runner->advanceSeconds(1.2);  // the first turn, to the pickup in use, has ended
    ASSERT_EQ(tween::activeCount(), 0);
    Text& name = *object(kGarage + "/Features/Name").getComponent<Text>();
    // A marker text: any refresh would overwrite it with the vehicle's name, so finding it intact
    // proves that nothing was written.
    name.setText("left alone");
    runner->step(30);
    EXPECT_EQ(tween::activeCount(), 0) << "the same vehicle stays: no turn";
    EXPECT_EQ(name.text(), "left alone") << "and nothing is written again";

    centre(3);
    runner->step();
    EXPECT_EQ(name.text(), "Taxi") << "named as the list names it";
    EXPECT_EQ(list().currentSelectedCarKey, "taxi");
    EXPECT_EQ(tween::activeCount(), 1) << "one carousel turn";
    runner->step(20);
    EXPECT_EQ(tween::activeCount(), 1) << "still the one";
    runner->advanceSeconds(1.0);
    // The remainder folds the difference into -180 to 180 degrees, so a yaw of 359.995 against an
    // expected 0 counts as 0.005 away and not as almost a full turn.
    EXPECT_NEAR(std::remainder(carouselYaw() - 3.0f * VehicleShowcaseUIRotator::kStepDegrees, 360.0f), 0.0f,
                0.01f);
    EXPECT_EQ(carousel().GetSetGarageLastVehicleName(), "Taxi");
}

TEST_F(Selection, WhileTheListIsDraggedTheSelectionWaitsForTheFingerToLetGo) {
    openGarage();
    snap().StartDrag();
    // The limo is in the middle from here on, but the drag holds the selection on the pickup until
    // EndDrag() and one more frame.
    centre(4);
    runner->step(5);
    EXPECT_EQ(list().currentSelectedCarKey, "pickup");
    snap().EndDrag();
    runner->step();
    EXPECT_EQ(list().currentSelectedCarKey, "limo");
}

TEST_F(Selection, ATappedVehicleFarAlongTheListIsWhereTheGlideEndsNotOneItPassed) {
    openGarage();
    runner->step();
    // The list stands on the pickup, button 5, and has to glide to the limo, button 4.
    tapButton("limo");
    runner->advanceSeconds(1.5);
    EXPECT_EQ(snap().minButtonNum, 4);
    EXPECT_EQ(list().currentSelectedCarKey, "limo");
    EXPECT_EQ(carousel().currentB.get(),
              object(kGarage + "/List/Vehicles/limo Button").getComponent<Button>());
}

TEST_F(Selection, ATapTurnsEveryShowcaseVehicleToItsStandardPoseInTheWorldAMomentLater) {
    openGarage();
    // Waits for the opening turn to end, so that the carousel is still while the vehicles' angles
    // are read.
    runner->advanceSeconds(1.2);
    // Puts the vehicles at a yaw the tap has to change, so the check at the end cannot pass by
    // itself.
    for (std::string_view name : kGarageVehicleNames)
        object("VH_HOLDER/" + std::string(name)).transform().setEulerAngles({0.0f, 33.0f, 0.0f});
    tapButton("pickup");  // the one in the middle already
    runner->advanceSeconds(0.1);
    EXPECT_NEAR(object("VH_HOLDER/Pickup").transform().eulerAngles().y, 33.0f, 1.0f) << "not yet";
    // 0.25 seconds after the tap in all, by which time each vehicle must be within 2 degrees of
    // the standard yaw.
    runner->advanceSeconds(0.15);
    for (std::string_view name : kGarageVehicleNames) {
        const float yaw = object("VH_HOLDER/" + std::string(name)).transform().eulerAngles().y;
        EXPECT_NEAR(std::remainder(yaw - ShowCaseWeaponHandler::kVehiclePose.y, 360.0f), 0.0f, 2.0f) << name;
    }
}

TEST_F(Selection, TheGarageOpensOnTheVehicleInUse) {
    openGarage();
    runner->step();
    EXPECT_EQ(list().currentSelectedCarKey, "pickup");
    EXPECT_EQ(snap().minButtonNum, 5);
    EXPECT_EQ(carousel().GetSetGarageLastVehicleName(), "Pickup");
    game().buyCar("taxi");
    game().equipThisCar("taxi");
    // Leaves the garage and enters it again, since it is on opening that the list goes to the
    // vehicle in use.
    nav().vehiclesButtonPressed();
    nav().garageButtonPressed();
    runner->step();
    EXPECT_EQ(list().currentSelectedCarKey, "taxi");
    EXPECT_EQ(snap().minButtonNum, 3);
    EXPECT_EQ(text(kGarage + "/Features/Name"), "Taxi");
}

TEST_F(Selection, TheOwnedMarksFollowWhatIsOwned) {
    openGarage();
    EXPECT_TRUE(marked("pickup"));
    EXPECT_FALSE(marked("taxi"));
    game().buyCar("taxi");
    // The controller's purchase does not go through the window, so the selection is changed by
    // hand to refresh the marks.
    list().changeSelectedCar("taxi");
    EXPECT_TRUE(marked("taxi"));
}

TEST_F(Selection, TheCarouselStandsOnlyWhileTheGarageIsOpen) {
    // Only built, not opened, so that the carousel can be seen hidden before the garage is
    // entered.
    buildGarage();
    EXPECT_FALSE(shown("VH_HOLDER"));
    nav().garageButtonPressed();
    EXPECT_TRUE(shown("VH_HOLDER"));
    nav().repairButtonPressed();
    EXPECT_FALSE(shown("VH_HOLDER"));
}

}  // namespace
}  // namespace rg
