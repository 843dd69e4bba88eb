// The garage's buy and equip controls: which offer a vehicle shows, what buying it costs and
// leaves behind, and equipping an owned one.
#include <gtest/gtest.h>

#include "tests/game/menu/garage/GarageFixture.h"

namespace rg {
namespace {

using testing::GarageFixture;

// Checks which control the garage shows for a vehicle and what pressing it does to the balances,
// the ownership and the save. Most cases centre a vehicle in the list and run one frame so that
// the selection follows, then call the garage's handler directly and compare the state afterwards.
// Calling the handlers directly also reaches purchases for which no button is on screen. Cases
// that change balances start with newRun(), so nothing carries over from the one before.
class BuyAndEquip : public GarageFixture {};

TEST_F(BuyAndEquip, EachVehicleShowsTheOfferOrTheEquipControlThatFitsIt) {
    openGarage();
    struct Case {
        const char* key;
        const char* control;
        const char* money;  // the price labels the offer fills
        const char* gold;
    };
    const Case cases[] = {
        {"pickup", "equipped", "", ""},  // owned and in use
        {"sedan", "money", "8000", ""},
        {"coupé", "gold", "", "120"},
        {"limo", "mix", "30000", "150"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The selection is handed straight to the garage, so the list need not be moved.
        garage().carSelectionChanged(c.key);
        EXPECT_EQ(control(), c.control);
        const std::string shownControl = c.control;
        // Only the labels of the control on show are compared; the empty strings in the table are
        // never checked.
        if (shownControl == "money") {
            EXPECT_EQ(text(kGarage + "/Buy/Price"), c.money);
        } else if (shownControl == "gold") {
            EXPECT_EQ(text(kGarage + "/Buy With Gold/Price"), c.gold);
        } else if (shownControl == "mix") {
            EXPECT_EQ(text(kGarage + "/Mix/Money"), c.money);
            EXPECT_EQ(text(kGarage + "/Mix/Gold"), c.gold);
        }
    }
    // The controller buys the car without the window's part, so the selection is announced again
    // to make the controls refresh. Buying does not equip, hence "equip" and not "equipped".
    game().buyCar("sedan");
    garage().carSelectionChanged("sedan");
    EXPECT_EQ(control(), "equip") << "owned but not in use";
}

TEST_F(BuyAndEquip, ExactlyEnoughBuysTheVehicleLeavingNothingAndItComesUpOwned) {
    struct Case {
        int index;
        const char* key;
        bool gold;
    };
    // The index is the button's place in the list and must belong to the same vehicle as the key:
    // 0 is the sedan and 2 the coupé.
    for (const Case& c : {Case{2, "coupé", true}, Case{0, "sedan", false}}) {
        SCOPED_TRACE(c.key);
        newRun();
        openGarage();
        balances(c.gold ? 0 : 8000, c.gold ? 120 : 0);
        centre(c.index);
        runner->step();
        // Guards the check after the purchase: a mark already showing would prove nothing.
        ASSERT_FALSE(marked(c.key));
        c.gold ? garage().buyWithgoldPressed() : garage().buyButtonPressed();
        EXPECT_EQ(game().getMoney(), 0);
        EXPECT_EQ(game().getGold(), 0);
        EXPECT_TRUE(game().isCarOwned(c.key));
        EXPECT_TRUE(marked(c.key));
        EXPECT_EQ(control(), "equip");
        EXPECT_EQ(savedInteger(c.gold ? "gold" : "money"), 0);
    }
}

TEST_F(BuyAndEquip, NothingIsChargedForAnOwnedVehicleAShortBalanceOrACurrencyItIsNotSoldFor) {
    struct Case {
        const char* what;
        int index;
        int money, gold;
        bool withGold;
    };
    const Case cases[] = {
        {"the pickup, owned already", 5, 50000, 500, false},
        {"the sedan, a coin short", 0, 7999, 500, false},
        {"the coupé, a gold piece short", 2, 50000, 119, true},
        {"the coupé for money, which it is not sold for", 2, 50000, 500, false},
        {"the sedan for gold, which it is not sold for", 0, 50000, 500, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        newRun();
        openGarage();
        balances(c.money, c.gold);
        centre(c.index);
        runner->step();
        // The pickup is owned from the start and the others are not, so ownership is compared with
        // what it was, not with a fixed value.
        const bool ownedBefore = game().isCarOwned(list().currentSelectedCarKey);
        c.withGold ? garage().buyWithgoldPressed() : garage().buyButtonPressed();
        EXPECT_EQ(game().getMoney(), c.money);
        EXPECT_EQ(game().getGold(), c.gold);
        EXPECT_EQ(game().isCarOwned(list().currentSelectedCarKey), ownedBefore);
    }
}

TEST_F(BuyAndEquip, EquippingPutsTheVehicleInUseSavesItAndShowsIt) {
    openGarage();
    // Bought before it is centred, so that the change of selection already finds it owned and
    // offers "equip".
    game().buyCar("suv");
    centre(1);
    runner->step();
    ASSERT_EQ(control(), "equip");
    garage().equipButtonPressed();
    EXPECT_EQ(control(), "equipped");
    // The choice must reach three places: the controller, the data handler and the file on disk.
    EXPECT_EQ(game().equippedCarKey, "suv");
    EXPECT_EQ(data().getEquippedCarKey(), "suv");
    EXPECT_EQ(*liveOnDisk()->at("equippedCar").text(), "suv");
    EXPECT_EQ(text(kGarage + "/Features/Name"), "SUV");
    centre(5);
    runner->step();
    EXPECT_EQ(control(), "equip") << "the pickup, no longer in use";
}

}  // namespace
}  // namespace rg
