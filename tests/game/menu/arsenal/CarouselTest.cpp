// The arsenal's rifle carousel: each position a seventh of a turn, the front rifle by key, the
// rifle button it keeps selected, and the rifle whose angle the menu keeps in the arsenal.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/LogCapture.h"
#include "game/menu/arsenal/ArsenalRifles.h"
#include "game/menu/arsenal/ShowCaseWeaponHandler.h"
#include "game/menu/arsenal/WeaponsHowCaseUIRotator.h"
#include "tests/game/menu/arsenal/MenuWithStand.h"

namespace rg {
namespace {

// Builds a holder with one child per arsenal rifle, each carrying a turning part and a handler,
// plus a button list with only the M24's button, and checks the rotator that turns it. The
// position index drives both the holder's yaw and the name of the front rifle. The menu must be
// open before the holder is made, and the list is assigned before the step that gives the rotator
// its first frame. Helpers look the holder up afresh by name.
class Carousel : public testing::MenuWithStand {
  protected:
    void SetUp() override {
        MenuWithStand::SetUp();
        openMenu();
        GameObject& holder = createGameObject(ShowCaseWeaponHandler::kWeaponHolder);
        for (std::string_view key : kArsenalRifleKeys) {
            GameObject& rifle = createGameObject(std::string(key), &holder.transform());
            createGameObject("player_weapon", &rifle.transform());
            rifle.addComponent<ShowCaseWeaponHandler>(ThisType::WEAPON);
        }
        GameObject& list = createUiObject("Rifle List", object("Canvas"));
        GameObject& m24 = createUiObject("M24 Button", createUiObject("Weapons", list));
        m24.addComponent<Button>();
        WeaponsHowCaseUIRotator& rotator = holder.addComponent<WeaponsHowCaseUIRotator>();
        rotator.scrollPanel = list;
        runner->step();
    }
    WeaponsHowCaseUIRotator& carousel() {
        return *object("WP_HOLDER").getComponent<WeaponsHowCaseUIRotator>();
    }
    float carouselYaw() { return object("WP_HOLDER").transform().eulerAngles().y; }
};

TEST_F(Carousel, EachPositionIsASeventhOfATurnReachedInASecond) {
    struct Case {
        int index;
        float yaw;
        std::string_view front;
    };
    // Position 3 is 3 x 360 / 7 = 154.28571 degrees. The cases run on one carousel, so each turn
    // starts where the last one ended.
    for (const Case& c :
         {Case{3, 154.28571f, "M107"}, Case{6, 308.57143f, "Blaze A80"}, Case{0, 0.0f, "M24"}}) {
        SCOPED_TRACE(c.index);
        carousel().gunIndexChanged(c.index);
        runner->advanceSeconds(0.5);
        // The remainder folds the difference into -180..180, so a yaw of 359.999 counts as next to
        // 0.
        EXPECT_GT(std::abs(std::remainder(carouselYaw() - c.yaw, 360.0f)), 1.0f) << "still turning";
        runner->advanceSeconds(0.6);
        EXPECT_NEAR(std::remainder(carouselYaw() - c.yaw, 360.0f), 0.0f, 0.01f);
        EXPECT_EQ(carousel().GetSetArsenalLastWeaponName(), c.front);
    }
}

TEST_F(Carousel, APositionOutsideTheSevenNamesNoRifle) {
    // One past each end of the valid 0..6.
    for (int index : {7, -1}) {
        // A fresh capture each time, so the message for 7 can't pass for the one for -1.
        log::LogCapture log;
        carousel().currentButtonIndex = index;
        EXPECT_EQ(carousel().GetSetArsenalLastWeaponName(), "");
        EXPECT_TRUE(log.contains("NO WEAPON FOUND")) << index;
    }
}

TEST_F(Carousel, RegistersWithTheMenuAndKeepsTheM24ButtonSelectedFromItsFirstFrame) {
    EXPECT_EQ(nav().wpRotator.get(), &carousel());
    GameObject& m24 = object("Canvas/Rifle List/Weapons/M24 Button");
    EXPECT_EQ(carousel().currentB.get(), m24.getComponent<Button>());
    // Clearing the selection shows that the rotator sets it again while running, not just at its
    // start.
    EventSystem::current()->setSelectedGameObject(nullptr);
    runner->step();
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), &m24);
}

TEST_F(Carousel, TheArsenalKeepsTheAngleOfTheRifleAtTheFrontAndGivesItTheKeptAngle) {
    nav().globalYRotWeapon = 75.0f;
    carousel().currentButtonIndex = 2;
    nav().arsenalButtonPressed();
    // Read without a step, as idle turning would move the angle off 75.
    GameObject& front = object("WP_HOLDER/QBU-88/player_weapon");
    EXPECT_EQ(nav()._activeWArsenal.get(), &front);
    EXPECT_NEAR(front.transform().localEulerAngles().y, 75.0f, 0.01f);
}

}  // namespace
}  // namespace rg
