// The arsenal: which offer a rifle gets by its prices, buying by balance through the confirmation,
// equipping, the owned markers, and the selection the list and the carousel follow.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/LogCapture.h"
#include "game/menu/arsenal/GunVisualUpgrader.h"
#include "game/menu/arsenal/ShowCaseWeaponHandler.h"
#include "game/menu/arsenal/WeaponsHowCaseUIRotator.h"
#include "tests/game/menu/arsenal/ArsenalFixture.h"

namespace rg {
namespace {

// Drives the arsenal through the real menu and checks the result in the controls, the game state,
// the saved file and the carousel. Data edits come first, then openMenu loads them, and
// openArsenal lets the window settle before a rifle is chosen. A purchase takes two steps, the buy
// call that opens the confirmation and the answer that settles it. Tests pick a rifle by centring
// the list when they need the selection to follow it, or by key when they need just the selection.
class Arsenal : public testing::ArsenalFixture {
  protected:
    // The description is a compact text such as "controls=money+gold", so a single comparison
    // covers which controls are offered.
    std::string controls() { return arsenalControls().describe(); }
    std::string actions(const std::string& path) {
        return textOf(std::string(kArsenal) + "/Actions/" + path);
    }
    // The marker counts as shown only if its parents are active too, so this is meaningful while
    // the arsenal is open.
    bool ownedMarker(const std::string& key) {
        return shown(std::string(kArsenal) + "/Body/Rifle List/Weapons/" + key + " Button/Owned");
    }
};

TEST_F(Arsenal, EachRifleGetsTheOffersOfTheCurrenciesItIsSoldFor) {
    // The shipped data sells no rifle for nothing at all, so one is made so here.
    setRiflePrices("M107", 0, 0);
    // The price edit has to come before this call, which starts the game on the data files.
    openMenu();
    openArsenal();
    struct Case {
        const char* key;
        const char* controls;
        const char* money;  // the label of the money part, where there is one
        const char* gold;
    };
    // One rifle per layout: in use, money alone, either currency, gold alone and no price at all.
    for (const Case& c :
         {Case{"M24", "controls=equipped", "", ""},  // owned and in use
          Case{"SV-98 Tactical", "controls=money", "6000", ""},
          Case{"QBU-88", "controls=money+gold", "14000", "60"}, Case{"APR570", "controls=gold", "", "180"},
          Case{"M107", "controls=none", "", ""}}) {
        SCOPED_TRACE(c.key);
        // The controls are told of the selection directly, so the list need not scroll to each
        // rifle.
        arsenalControls().weaponSelectionChanged(c.key);
        EXPECT_EQ(controls(), c.controls);
        if (std::string(c.controls) == "controls=money") {
            EXPECT_EQ(actions("Buy With Money/Text"), c.money);
        }
        if (std::string(c.controls) == "controls=gold") {
            EXPECT_EQ(actions("Buy With Gold/Text"), c.gold);
        }
        // The layout with both currencies has labels of its own, separate from those of the
        // single-currency layouts.
        if (std::string(c.controls) == "controls=money+gold") {
            EXPECT_EQ(actions("Buy With Either/Money/Text"), c.money);
            EXPECT_EQ(actions("Buy With Either/Gold/Text"), c.gold);
        }
    }
}

// A purchase by balance: the money or gold of the rifle's record, taken only when it is enough.
struct BuyCase {
    // Becomes the name of the test instance, so it may hold only letters and digits.
    const char* name;
    const char* rifle;
    bool withGold;
    int32_t money, gold;  // the balances before
    bool bought;
    int32_t moneyAfter, goldAfter;
};

// Adds the case as a parameter while keeping the arsenal helpers, so each case starts its own
// game.
class ArsenalBuying : public Arsenal, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(ArsenalBuying, ChargesTheRecordsPriceOnlyWhenTheBalanceCoversIt) {
    const BuyCase& c = GetParam();
    // Starting balances are written into the data and therefore must be set before the game loads
    // it.
    setStartingBalances(c.money, c.gold);
    openMenu();
    openArsenal();
    // Position 2 is the QBU-88, which has a gold price, and position 1 is the SV-98 Tactical,
    // which is sold for money alone. The assertion below guards this mapping.
    centreRifle(c.withGold ? 2 : 1);
    ASSERT_EQ(rifleList().currentSelectedCellKey, c.rifle);
    if (c.withGold) {
        arsenalControls().buyWithGold();
    } else {
        arsenalControls().buyWithMoney();
    }
    EXPECT_FALSE(game().isWeaponOwned(c.rifle)) << "nothing is bought before the answer";
    confirm(true);
    EXPECT_FALSE(nav().confirmWindow->activeInHierarchy());
    EXPECT_EQ(game().isWeaponOwned(c.rifle), c.bought);
    // Memory and the saved file are both checked, because a purchase that is not written would be
    // lost at the next start.
    EXPECT_EQ(boughtOnDisk(c.rifle), c.bought);
    EXPECT_EQ(game().getMoney(), c.moneyAfter);
    EXPECT_EQ(game().getGold(), c.goldAfter);
    EXPECT_EQ(savedInteger("money"), c.moneyAfter);
    EXPECT_EQ(savedInteger("gold"), c.goldAfter);
    // A refused purchase leaves the same offer standing; a successful one turns it into equipping.
    EXPECT_EQ(controls(), c.bought     ? "controls=equip"
                          : c.withGold ? "controls=money+gold"
                                       : "controls=money");
}

// The cases sit on either side of each price: 6000 buys and 5999 does not, 60 gold buys and 59
// does not. The failing cases hold plenty of the other currency, so 90000 money must not make up
// for one missing gold.
INSTANTIATE_TEST_SUITE_P(
    Balances, ArsenalBuying,
    ::testing::Values(BuyCase{"ExactMoney", "SV-98 Tactical", false, 6000, 0, true, 0, 0},
                      BuyCase{"MoneyToSpare", "SV-98 Tactical", false, 7000, 5, true, 1000, 5},
                      BuyCase{"OneShortOfMoney", "SV-98 Tactical", false, 5999, 100, false, 5999, 100},
                      BuyCase{"ExactGold", "QBU-88", true, 10, 60, true, 10, 0},
                      BuyCase{"OneShortOfGold", "QBU-88", true, 90000, 59, false, 90000, 59}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Arsenal, NoIsNoPurchaseAndACurrencyTheRifleIsNotSoldForAsksNothing) {
    // Both balances are far above the prices, so nothing here can be refused for lack of funds.
    setStartingBalances(100000, 1000);
    openMenu();
    openArsenal();
    rifleList().changeSelectedGun("SV-98 Tactical");
    arsenalControls().buyWithMoney();
    // Declining must leave both the ownership and the balance as they were.
    confirm(false);
    EXPECT_FALSE(game().isWeaponOwned("SV-98 Tactical"));
    EXPECT_EQ(game().getMoney(), 100000);

    arsenalControls().buyWithGold();  // its gold price is 0: it is not sold for gold
    EXPECT_FALSE(nav().confirmWindow->activeInHierarchy());
    rifleList().changeSelectedGun("APR570");
    arsenalControls().buyWithMoney();  // nor this one for money
    EXPECT_FALSE(nav().confirmWindow->activeInHierarchy());
    EXPECT_EQ(game().getMoney(), 100000);
    EXPECT_EQ(game().getGold(), 1000);
}

TEST_F(Arsenal, TheRiflePressedForIsTheOneBoughtWhateverHappensBeforeTheAnswer) {
    setStartingBalances(20000, 0);
    openMenu();
    openArsenal();
    centreRifle(1);
    ASSERT_EQ(rifleList().currentSelectedCellKey, "SV-98 Tactical");
    // From here on the pending purchase is tied to this rifle and its price.
    arsenalControls().buyWithMoney();
    // The pop-up holds the selection: the list moving behind it changes nothing.
    centreRifle(3);
    EXPECT_EQ(rifleList().currentSelectedCellKey, "SV-98 Tactical");
    // Even a selection changed some other way does not change what is bought, or its price.
    rifleList().changeSelectedGun("QBU-88");
    // The answer arrives while the selection is on another rifle.
    confirm(true);
    EXPECT_TRUE(game().isWeaponOwned("SV-98 Tactical"));
    EXPECT_FALSE(game().isWeaponOwned("QBU-88"));
    // 20000 - 6000 = 14000. Charging for the QBU-88 instead would have left 6000.
    EXPECT_EQ(game().getMoney(), 14000);
    // The list was left centred on position 3 while the pop-up was open, so the selection catches
    // up with that rifle and not with the one set by key.
    runner->advanceSeconds(0.5);
    EXPECT_EQ(rifleList().currentSelectedCellKey, "M107") << "the list is followed again once answered";
}

TEST_F(Arsenal, ARifleOwnedByTheTimeOfTheAnswerIsNotPaidForAgain) {
    setStartingBalances(20000, 0);
    openMenu();
    openArsenal();
    rifleList().changeSelectedGun("SV-98 Tactical");
    arsenalControls().buyWithMoney();
    // This grants the rifle without touching the balance, so any charge seen afterwards could come
    // only from the answer.
    game().buyWeapon("SV-98 Tactical");
    confirm(true);
    EXPECT_EQ(game().getMoney(), 20000);
}

TEST_F(Arsenal, ABoughtRifleIsMarkedOwnedAndEquippedWithItsUpgrades) {
    // Exactly the price of the rifle bought below.
    setStartingBalances(6000, 0);
    openMenu();
    openArsenal();
    EXPECT_TRUE(ownedMarker("M24"));
    EXPECT_FALSE(ownedMarker("SV-98 Tactical"));
    centreRifle(1);
    arsenalControls().buyWithMoney();
    confirm(true);
    // The marker has to appear without the arsenal being reopened.
    EXPECT_TRUE(ownedMarker("SV-98 Tactical"));
    EXPECT_EQ(controls(), "controls=equip");

    press(std::string(kArsenal) + "/Actions/Equip");
    EXPECT_EQ(controls(), "controls=equipped");
    EXPECT_EQ(game().getEquipedWeaponKey(), "SV-98 Tactical");
    // The equipped state must carry the new rifle's statistics, not just its key.
    EXPECT_EQ(game().equippedWeaponState->currentWeaponStats.damage, 170.0f);
    // The game controller and the data handler each report the equipped rifle, and the two must
    // agree.
    EXPECT_EQ(GlobalDataHandler::Instance().getEquippedWeapnKey(), "SV-98 Tactical");
    centreRifle(0);
    EXPECT_EQ(controls(), "controls=equip") << "the M24 is owned, no longer in use";
}

TEST_F(Arsenal, OpensOnTheCentredRiflesStatisticsControlsAndCarousel) {
    openMenu();
    openArsenal();
    const std::string rows = std::string(kArsenal) + "/Body/Statistics/Rows/";
    EXPECT_EQ(textOf(std::string(kArsenal) + "/Body/Statistics/Gun Name"), "M24");
    EXPECT_EQ(textOf(rows + "Damage/Value"), "120<color=#808080> /260</color>");
    // Both bars are measured against 850: the current 120 fills about 0.14 and the 260 behind it
    // about 0.31.
    EXPECT_NEAR(fillOf(rows + "Damage/Bar/Fill"), 120.0f / 850.0f, 1e-4f);
    EXPECT_NEAR(fillOf(rows + "Damage/Bar/Behind"), 260.0f / 850.0f, 1e-4f);
    EXPECT_EQ(controls(), "controls=equipped");
    const GameObject& stage = *nav().wpRotator->gameObject().parent();
    EXPECT_LT(glm::distance(nav().wpRotator->transform().position(),
                            stage.find("Carousel Centre")->transform().position()),
              1e-3f)
        << "the carousel turns about its centre point";

    // The arsenal is left with a rifle other than the first centred, so a reset on return would
    // show.
    centreRifle(2);
    nav().topBarBackButtonPressed();
    nav().arsenalButtonPressed();
    runner->advanceSeconds(1.2);
    EXPECT_EQ(rifleList().currentSelectedCellKey, "QBU-88") << "back in, the list is where it was left";
    EXPECT_EQ(textOf(std::string(kArsenal) + "/Body/Statistics/Gun Name"), "QBU-88");
    EXPECT_EQ(controls(), "controls=money+gold");
    // Position 2 is two sevenths of a turn, about 102.86 degrees. The remainder folds the
    // difference into -180 to 180, so angles a full turn apart compare as equal.
    EXPECT_NEAR(std::remainder(nav().wpRotator->transform().eulerAngles().y - 2.0f * 360.0f / 7.0f, 360.0f),
                0.0f, 0.01f);
}

TEST_F(Arsenal, TheSelectedRifleShowsTheUpgradePiecesItsOwnModelHas) {
    // The levels are saved between loading the data and building the menu, so the models find them
    // when they are first shown.
    openMenu([] {
        GlobalDataHandler& data = GlobalDataHandler::Instance();
        data.saveWeaponUpgradeState("QBU-88", "sc", "2");
        data.saveWeaponUpgradeState("QBU-88", "bu", "9");  // beyond the model's pieces
    });
    openArsenal();
    // The capture has to exist before the rifle is centred, or the message checked below would be
    // missed.
    log::LogCapture log;
    centreRifle(2);
    const GunVisualUpgrader& qbu = get<GunVisualUpgrader>(nav().wpRotator->gameObject().path() + "/QBU-88");
    // Level 2 is used as saved, level 9 ends at 5 with a message, and the magazine, with nothing
    // saved, stays at 0.
    EXPECT_EQ(qbu.describe(), "key=\"QBU-88\" scope=2 muzzle=5 magazine=0");
    EXPECT_TRUE(log.contains("no muzzle brake for level 9 of QBU-88"));
    // A neighbouring model keeps its zeros, so one rifle's levels do not reach another.
    EXPECT_EQ(get<GunVisualUpgrader>(nav().wpRotator->gameObject().path() + "/M24").describe(),
              "key=\"M24\" scope=0 muzzle=0 magazine=0");
    EXPECT_EQ(nav()._activeWArsenal.get(), qbu.gameObject().find("player_weapon"))
        << "the angle kept is the front rifle's";
    EXPECT_EQ(nav().wpRotator->currentB->gameObject().name(), "QBU-88 Button")
        << "the centred rifle's button is the one kept selected";
}

TEST_F(Arsenal, ATappedRifleFarAlongTheListIsWhereTheGlideEndsNotOneItPassed) {
    openMenu();
    openArsenal();
    // From the first rifle to position 6 the glide passes every rifle between, and none of those
    // may end up selected.
    press(std::string(kArsenal) + "/Body/Rifle List/Weapons/Blaze A80 Button");
    runner->advanceSeconds(1.5);
    EXPECT_EQ(rifleList().scrollRectRef->minButtonNum, 6);
    EXPECT_EQ(rifleList().currentSelectedCellKey, "Blaze A80");
    EXPECT_EQ(nav().wpRotator->currentB->gameObject().name(), "Blaze A80 Button");
}

TEST_F(Arsenal, RiflesReturnToTheirStandardPoseOnlyWhenATapBringsAnotherRifleToTheFront) {
    openMenu();
    openArsenal();
    const std::string weapons = std::string(kArsenal) + "/Body/Rifle List/Weapons/";
    Transform& m24 =
        *get<ShowCaseWeaponHandler>(nav().wpRotator->gameObject().path() + "/M24").transformToRotate;
    // The standard pose has a yaw of -130 degrees, so adding 130 gives zero there. At the 40 set
    // below the sum is 170, well past the 5 degree tolerance.
    auto turnedAway = [&] {
        return std::abs(std::remainder(m24.localEulerAngles().y + 130.0f, 360.0f)) > 5.0f;
    };
    m24.setLocalEulerAngles({0.0f, 40.0f, 0.0f});
    // Tapping the rifle already in front must keep the angle the player gave it.
    press(weapons + "M24 Button");  // the centred one
    runner->advanceSeconds(0.3);
    EXPECT_TRUE(turnedAway());
    // Bringing another rifle forward is what puts the M24 back.
    press(weapons + "SV-98 Tactical Button");
    runner->advanceSeconds(0.3);
    EXPECT_FALSE(turnedAway());
    EXPECT_EQ(rifleList().currentSelectedCellKey, "SV-98 Tactical");
}

}  // namespace
}  // namespace rg
