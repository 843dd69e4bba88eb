// The stand behind the showcase windows as the navigator's windows change: the equipped rifle and
// vehicle by key, the parts shown with them, and the turn kept from one window to the next.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/control/GlobalGameController.h"
#include "tests/game/menu/arsenal/MenuWithStand.h"

namespace rg {
namespace {

using Stand = testing::MenuWithStand;

// Walks the navigator from window to window and checks what the stand shows after each change,
// then which object the navigator tracks and the yaw it carries along. Back steps retrace the way
// in, so each test depends on the order of its presses. The yaw passes through one shared value,
// globalYRotWeapon: a frame copies it from the model on show, and entering a window writes it to
// that window's model.
TEST_F(Stand, TheStandShowsTheEquippedRifleByItsExactKey) {
    openMenu();
    nav().playButtonPressed();
    EXPECT_TRUE(shown("Showcase/Status Weapons/M24"));
    EXPECT_FALSE(shown("Showcase/Status Weapons/m24")) << "rifle keys match case and all";
    EXPECT_FALSE(shown("Showcase/Status Weapons/QBU-88"));
    EXPECT_TRUE(shown("Showcase/Status Light"));
    EXPECT_TRUE(shown("Showcase/Status Background"));
    EXPECT_FALSE(shown("Showcase/Status Vehicles"));
    // What the navigator holds is the turning part below the rifle, not the rifle object itself.
    EXPECT_EQ(nav()._activeWStatus.get(), &object("Showcase/Status Weapons/M24/player_weapon"));

    nav().arsenalButtonPressed();
    EXPECT_FALSE(shown("Showcase/Status Weapons")) << "the arsenal shows its own rifles";
    EXPECT_FALSE(shown("Showcase/Status Background"));
    EXPECT_TRUE(nav().tracksArsenal());
    EXPECT_FALSE(nav().tracksStatus());

    nav().weaponUpgradesButtonPressed();
    // Reached through statusWeapons, since without a parent it no longer lies under the Showcase
    // path.
    EXPECT_TRUE(nav().statusWeapons->find("M24")->activeInHierarchy());
    EXPECT_EQ(nav().statusWeapons->parent(), nullptr) << "the camera goes round the rifles in the upgrades";
    nav().topBarBackButtonPressed();
    // The upgrades were opened from the arsenal, so the first back step lands there and the second
    // in the status window.
    ASSERT_EQ(current(), "Status Menu - Arsenal");
    EXPECT_FALSE(shown("Showcase/Status Weapons"));
    EXPECT_FALSE(shown("Showcase/Status Vehicles")) << "no vehicle in the rifle shop";
    EXPECT_FALSE(shown("Showcase/Status Background"));

    nav().topBarBackButtonPressed();
    EXPECT_TRUE(shown("Showcase/Status Weapons/M24"));
    EXPECT_FALSE(shown("Showcase/Status Vehicles"));
    EXPECT_TRUE(nav().tracksStatus());
    nav().missionsButtonPressed();
    runner->step();
    EXPECT_FALSE(shown("Showcase/Status Weapons")) << "nothing stands behind the missions";
    EXPECT_FALSE(shown("Showcase/Status Background"));
    nav().topBarBackButtonPressed();
    EXPECT_TRUE(shown("Showcase/Status Weapons/M24"));
    nav().topBarBackButtonPressed();
    EXPECT_FALSE(shown("Showcase/Status Weapons")) << "nothing stands behind the main menu";
}

TEST_F(Stand, TheStandShowsTheEquippedVehicleWhoseNameInLowerCaseIsItsKey) {
    // Equipped as "sedan" but shown by the object "Sedan": unlike rifles, vehicles are matched
    // through lower case.
    openMenu([] { GlobalGameController::Instance().equipThisCar("sedan"); });
    nav().vehiclesButtonPressed();
    EXPECT_TRUE(shown("Showcase/Status Vehicles/Sedan"));
    EXPECT_FALSE(shown("Showcase/Status Vehicles/Pickup"));
    EXPECT_FALSE(shown("Showcase/Status Weapons"));
    // A vehicle is tracked as a whole, with no turning part below it.
    EXPECT_EQ(nav()._activeVehicle.get(), &object("Showcase/Status Vehicles/Sedan"));
    EXPECT_TRUE(nav().tracksVehicleMenu());
}

TEST_F(Stand, ARifleTurnedInOneWindowFacesTheSameWayInTheNext) {
    openMenu();
    nav().playButtonPressed();
    Transform& rifle = object("Showcase/Status Weapons/M24/player_weapon").transform();
    rifle.setLocalEulerAngles({10.0f, 40.0f, 0.0f});
    // The navigator picks up the model's yaw during a frame, so the step must come before the
    // window changes.
    runner->step();
    EXPECT_NEAR(nav().globalYRotWeapon, 40.0f, 1e-3f);

    // The arsenal's rifle takes the angle on entry, and its own turn comes back to the status window.
    GameObject& arsenalRifle = createGameObject("Arsenal Rifle");
    // A plain object takes the place of the arsenal's front rifle, so no carousel is needed here.
    nav()._activeWArsenal = arsenalRifle;
    nav().arsenalButtonPressed();
    EXPECT_NEAR(arsenalRifle.transform().localEulerAngles().y, 40.0f, 1e-3f);
    // The tilt is 0 here and 10 on the status rifle, so copying the whole rotation back would show
    // in the last check.
    arsenalRifle.transform().setLocalEulerAngles({0.0f, 75.0f, 0.0f});
    runner->step();
    nav().topBarBackButtonPressed();
    ASSERT_EQ(current(), "Status Menu");
    EXPECT_NEAR(rifle.localEulerAngles().y, 75.0f, 1e-3f);
    EXPECT_NEAR(rifle.localEulerAngles().x, 10.0f, 1e-3f) << "only the turn about the vertical is kept";
}

}  // namespace
}  // namespace rg
