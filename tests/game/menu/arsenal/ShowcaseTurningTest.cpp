// The showcase models turn by themselves while no finger is down and follow one swiping finger,
// except in the upgrades window; two fingers stop both.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/input/InputInjector.h"
#include "game/menu/arsenal/ShowCaseWeaponHandler.h"
#include "tests/game/menu/shell/MenuFixture.h"

namespace rg {
namespace {

class ShowcaseTurning : public testing::MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        openMenu();
    }

    // A rifle with its turning part under a holder of that name, in the open menu.
    ShowCaseWeaponHandler& addRifle(const char* holderName) {
        GameObject& holder = createGameObject(holderName);
        GameObject& rifle = createGameObject("M24", &holder.transform());
        createGameObject("player_weapon", &rifle.transform()).transform().setLocalEulerAngles({0, 20, 0});
        ShowCaseWeaponHandler& handler = rifle.addComponent<ShowCaseWeaponHandler>(ThisType::WEAPON);
        runner->step();
        return handler;
    }
    static float yaw(const ShowCaseWeaponHandler& h) { return h.transformToRotate->localEulerAngles().y; }
    // Turns in degrees from `from`, within -180..180.
    static float turned(float from, float to) { return std::remainder(to - from, 360.0f); }
};

TEST_F(ShowcaseTurning, ARifleOnTheCarouselTakesTheStandardPoseAndElsewhereKeepsItsOwn) {
    const ShowCaseWeaponHandler& onCarousel = addRifle(ShowCaseWeaponHandler::kWeaponHolder);
    const ShowCaseWeaponHandler& elsewhere = addRifle("Stand");
    EXPECT_NEAR(turned(-130.0f, yaw(onCarousel)), 0.0f, 0.2f);
    EXPECT_NEAR(turned(20.0f, yaw(elsewhere)), 0.0f, 0.2f);
    for (const ShowCaseWeaponHandler* h : {&onCarousel, &elsewhere})
        EXPECT_EQ(h->standardRotation, ShowCaseWeaponHandler::kWeaponPose);
}

TEST_F(ShowcaseTurning, AVehicleTurnsItsOwnObject) {
    GameObject& holder = createGameObject(ShowCaseWeaponHandler::kVehicleHolder);
    GameObject& car = createGameObject("Sedan", &holder.transform());
    ShowCaseWeaponHandler& handler = car.addComponent<ShowCaseWeaponHandler>(ThisType::VEHICLE);
    runner->step();
    EXPECT_EQ(handler.transformToRotate.get(), &car.transform());
    EXPECT_NEAR(turned(160.0f, car.transform().localEulerAngles().y), 0.0f, 0.2f);
    EXPECT_EQ(handler.standardRotation, ShowCaseWeaponHandler::kVehiclePose);
}

TEST_F(ShowcaseTurning, WithNoFingerDownItTurnsSixDegreesASecond) {
    const ShowCaseWeaponHandler& rifle = addRifle("Stand");
    const float before = yaw(rifle);
    runner->advanceSeconds(2.0);
    EXPECT_NEAR(turned(before, yaw(rifle)), 12.0f, 0.2f);
}

// A 200 pixel swipe to the right over half a second, at 60 frames a second: each frame turns by
// -(its share of the swipe x 30 x 1/60), so -100 degrees in all less the first frame's share (the
// finger touches down then), and nothing by itself meanwhile.
struct SwipeCase {
    const char* window;  // current while the finger swipes; "" for none
    int fingers;
    float expectedTurn;
};

class ShowcaseSwipe : public ShowcaseTurning, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(ShowcaseSwipe, TurnsByTheFingerOnlyWhereItMay) {
    const SwipeCase& c = GetParam();
    ShowCaseWeaponHandler& rifle = addRifle("Stand");
    if (*c.window != '\0') {
        for (const Ref<GameObject>& w : {nav().statusMenu, nav().arsenalMenu, nav().statusUpgrades})
            if (w->name() == c.window) nav().updateWindows(w.get());
    } else {
        nav().currentActiveWindow.reset();
    }
    ASSERT_EQ(current(), c.window);
    const float before = yaw(rifle);
    if (c.fingers == 1) {
        InputInjector::drag({500.0f, 500.0f}, {700.0f, 500.0f}, 0.5f);
    } else {
        InputInjector::hold({{500.0f, 500.0f}, {900.0f, 500.0f}}, 0.5f);
    }
    while (InputInjector::busy()) runner->step();
    runner->step();
    EXPECT_NEAR(turned(before, yaw(rifle)), c.expectedTurn, 4.0f);
}

INSTANTIATE_TEST_SUITE_P(Windows, ShowcaseSwipe,
                         ::testing::Values(SwipeCase{"Status Menu", 1, -100.0f},
                                           SwipeCase{"Status Menu - Arsenal", 1, -100.0f},
                                           SwipeCase{"Status Menu - Upgrades", 1, 0.0f},
                                           SwipeCase{"", 1, 0.0f}, SwipeCase{"Status Menu", 2, 0.0f}),
                         [](const auto& info) {
                             std::string name =
                                 fmt::format("{}Fingers{}", info.param.fingers, info.param.window);
                             std::erase_if(
                                 name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

}  // namespace
}  // namespace rg
