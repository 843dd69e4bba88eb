// The repair window: the price of bringing the equipped vehicle back to full health, which is
// exactly what the repair charges, and the mark that says no repair is needed.
#include <gtest/gtest.h>

#include "tests/game/menu/garage/GarageFixture.h"

namespace rg {
namespace {

using testing::GarageFixture;

// Checks the repair window's price, its mark and the effect of a repair on the money and the saved
// health. Each test writes the pickup's health to the data first and only then opens the window,
// because opening is what fills in the price and the mark. The repair itself goes through the
// component's own handler.
class Repair : public GarageFixture {
  protected:
    std::string price() { return text("Canvas/Vehicles Menu - Repair/Price"); }
    // Reads the mark's own flag, so the answer does not depend on whether the window around it is
    // open.
    bool markShown() { return object("Canvas/Vehicles Menu - Repair/No Repair Needed").activeSelf(); }
};

TEST_F(Repair, ThePriceShownIsThePriceChargedFifteenAPointBelowFullHealth) {
    struct Case {
        std::int32_t health;
        const char* label;
        int charged;
    };
    // The charge is 15 for each point below 100: 66 gives 34 x 15 = 510, and 37 gives 63 x 15 =
    // 945. Below 0 it stays at the 1500 of an empty bar, and above 100 it is 0. The label puts a
    // comma at the thousands, the charge is the bare number.
    const Case cases[] = {
        {100, "0", 0},   {66, "510", 510}, {54, "690", 690},   {37, "945", 945},
        {0, "1,500", 1500}, {-20, "1,500", 1500}, {150, "0", 0},  // a hand-edited save
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        newRun();
        buildGarage();
        balances(5000, 0);
        data().saveCarHealth("pickup", c.health);
        nav().repairButtonPressed();
        EXPECT_EQ(price(), c.label);
        EXPECT_EQ(VehicleRpairMenu::repairCost(c.health), c.charged);
        repair().repairButtonPressed();
        EXPECT_EQ(game().getMoney(), 5000 - c.charged);
        // Holds for 150 as well: the health reads 100 after a repair that costs nothing.
        EXPECT_EQ(data().getCarHealth("pickup"), 100);
        EXPECT_EQ(price(), "0");
        EXPECT_TRUE(markShown());
    }
}

TEST_F(Repair, TheMarkShowsAtFullHealthOnlyAndIsLeftAsItWasAboveIt) {
    buildGarage();
    struct Case {
        std::int32_t health;
        bool before, after;
    };
    // 101 comes twice, with the mark on and off beforehand, because only the pair shows that it is
    // left alone and not set one way.
    for (const Case& c : {Case{100, false, true}, Case{99, true, false}, Case{0, true, false},
                          Case{101, true, true}, Case{101, false, false}}) {
        SCOPED_TRACE(c.health);
        object("Canvas/Vehicles Menu - Repair/No Repair Needed").setActive(c.before);
        data().saveCarHealth("pickup", c.health);
        nav().repairButtonPressed();
        EXPECT_EQ(markShown(), c.after);
        // Leaves the window, so that the next case opens it afresh and the mark is worked out
        // again.
        nav().topBarBackButtonPressed();
    }
}

TEST_F(Repair, ExactlyEnoughMoneyRepairsLeavingNothingAndTooLittleChangesNothing) {
    buildGarage();
    data().saveCarHealth("pickup", 37);
    // Health 37 costs 945, so 944 is one coin short.
    balances(944, 0);
    nav().repairButtonPressed();
    repair().repairButtonPressed();
    EXPECT_EQ(game().getMoney(), 944);
    EXPECT_EQ(data().getCarHealth("pickup"), 37);
    EXPECT_EQ(price(), "945");
    EXPECT_FALSE(markShown());

    balances(945, 0);
    // Counting starts after balances(), which saves too; otherwise its writes would be added to
    // the repair's.
    testing::RewriteCounter rewrites(livePath());
    repair().repairButtonPressed();
    EXPECT_EQ(rewrites.count(), 1) << "the cost and the health are one save";
    EXPECT_EQ(game().getMoney(), 0);
    EXPECT_EQ(savedInteger("money"), 0);
    EXPECT_EQ(*liveOnDisk()->at("carHealths").table()->at("pickup").integer(), 100);
    EXPECT_EQ(text("Canvas/Vehicles Menu - Repair/Health"), "100%");
}

}  // namespace
}  // namespace rg
