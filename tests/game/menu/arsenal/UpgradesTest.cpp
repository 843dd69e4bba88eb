// The upgrades window: the level labels and the offer of each next level, buying it on the equipped
// rifle (saved, and read back as the statistics a mission uses), and the gains of each type.
#include <gtest/gtest.h>

#include <map>

#include "game/menu/arsenal/StatusmenuUpgrades.h"
#include "game/menu/arsenal/UpgradesMenuFeaturesPanelUI.h"
#include "tests/game/menu/arsenal/ArsenalFixture.h"

namespace rg {
namespace {

// Drives the upgrades window by pressing its controls by scene path, then reads back its labels,
// bars and offer. choose() selects a type, buy() presses one part of the offer and accepts the
// pop-up, and offer(), level() and gains() read what the window then shows. The window must be
// opened with openMenu() and openUpgrades() before these helpers have anything to press or read.
// Purchases are also checked against the controller's balances, the equipped rifle in memory and
// the save.
class Upgrades : public testing::ArsenalFixture {
  protected:
    // The label counts from one and the save from zero: a saved "0" reads "Lvl 1", and the first
    // purchase, saved as "1", reads "Lvl 2".
    std::string level(const char* type) {
        return textOf(std::string(kUpgrades) + "/Buttons panel/" + type + " Button/Level");
    }
    void choose(const char* type) { press(std::string(kUpgrades) + "/Buttons panel/" + type + " Button"); }
    // The offer shown: "money 250", "money 1000 gold 3" or "maximised".
    std::string offer() {
        // The first control found showing decides the answer, so if two showed at once only the
        // earlier one would be reported.
        const std::string actions = std::string(kUpgrades) + "/Actions/";
        if (shown(actions + "Maximised")) return "maximised";
        if (shown(actions + "Buy")) return "money " + textOf(actions + "Buy/Text");
        if (shown(actions + "Buy With Either"))
            return "money " + textOf(actions + "Buy With Either/Money/Text") + " gold " +
                   textOf(actions + "Buy With Either/Gold/Text");
        return "none";
    }
    void buy(const char* part) {
        // The part is a path below Actions, so a mixed offer needs "Buy With Either/Money" or "Buy
        // With Either/Gold". The press only asks; the purchase happens on the confirmation.
        press(std::string(kUpgrades) + "/Actions/" + part);
        confirm(true);
    }
    // The gains shown, by statistic.
    std::map<std::string, std::string> gains() {
        std::map<std::string, std::string> shownGains;
        for (const char* row : {"Damage", "Range", "Stability", "Zoom", "Clip size", "Reload time"}) {
            const std::string gain = std::string(kUpgrades) + "/Features/" + row + "/Gain";
            // A hidden gain is left out of the map, not entered as an empty string, so comparing
            // whole maps also proves that no other row shows a gain.
            if (shown(gain)) shownGains[row] = textOf(gain + "/Text");
        }
        return shownGains;
    }
    const WeaponStats& equippedStats() { return game().equippedWeaponState->currentWeaponStats; }
};

TEST_F(Upgrades, EachLevelIsOfferedAtItsPricesUntilTheTypeIsMaximised) {
    setStartingBalances(1800, 10);
    openMenu();
    openUpgrades();
    for (const char* type : {"Muzzle", "Ammo", "Body", "Grip", "Scope", "Clip"})
        EXPECT_EQ(level(type), "Lvl 1");
    EXPECT_EQ(offer(), "money 250");

    buy("Buy");
    EXPECT_EQ(level("Muzzle"), "Lvl 2");
    EXPECT_EQ(offer(), "money 550");
    buy("Buy");
    // 1800 - 250 - 550 leaves 1000 money beside the 10 gold, so either part of this offer could be
    // paid. The balances checked below therefore tell which currency was really taken.
    EXPECT_EQ(offer(), "money 1000 gold 3");
    buy("Buy With Either/Gold");  // the gold part pays gold only
    EXPECT_EQ(game().getMoney(), 1800 - 250 - 550);
    EXPECT_EQ(game().getGold(), 7);
    EXPECT_EQ(level("Muzzle"), "Lvl 4");
    EXPECT_EQ(offer(), "maximised");
    EXPECT_TRUE(gains().empty()) << "with no next level there is no gain to show";

    // Levels are kept per type: with the muzzle maximised, the ammo still stands at its first
    // level and its first price.
    choose("Ammo");
    EXPECT_EQ(offer(), "money 300");
    EXPECT_EQ(level("Ammo"), "Lvl 1");
}

TEST_F(Upgrades, TheMoneyPartOfAMixedOfferPaysMoneyOnly) {
    setStartingBalances(100000, 10);
    // Two muzzle levels are written straight to the save, which brings up the mixed offer without
    // buying the first two. The rifle in memory is then parsed again so that it takes up the saved
    // levels before the window opens.
    openMenu([] { GlobalDataHandler::Instance().saveWeaponUpgradeState("M24", "bu", "2"); });
    game().equippedWeaponState->parseWeaponState();
    openUpgrades();
    ASSERT_EQ(offer(), "money 1000 gold 3");
    buy("Buy With Either/Money");
    EXPECT_EQ(game().getMoney(), 99000);
    EXPECT_EQ(game().getGold(), 10);
}

TEST_F(Upgrades, ABoughtLevelIsSavedAndIsWhatTheRifleNowHasInAMissionAndAfterARestart) {
    setStartingBalances(250, 0);  // exactly the first muzzle brake
    openMenu();
    openUpgrades();
    buy("Buy");
    EXPECT_EQ(game().getMoney(), 0);
    EXPECT_EQ(savedInteger("money"), 0);
    EXPECT_EQ(savedLevel("M24", "bu"), "1");
    // The plain rifle has damage 120, and the first muzzle level adds 8 damage and 60 range: 120 +
    // 8 = 128 and 800 + 60 = 860.
    EXPECT_EQ(equippedStats().damage, 128.0f);
    EXPECT_EQ(equippedStats().range, 860.0f);
    EXPECT_EQ(textOf(std::string(kUpgrades) + "/Features/Damage/Value"), "128");
    // The gains have moved on to the second muzzle level; the 8 and 60m of the level just bought
    // are no longer shown.
    EXPECT_EQ(gains(), (std::map<std::string, std::string>{{"Damage", "16"}, {"Range", "120m"}}));

    // After the new run the rifle can have its level only from the save, so these checks fail if
    // the purchase changed memory alone.
    newRun();
    loaded();
    EXPECT_EQ(game().equippedWeaponState->currentWeaponStats.damage, 128.0f);
    EXPECT_EQ(game().equippedWeaponState->myUpgradeStatus.barrelUpgrade, 1);
}

TEST_F(Upgrades, TooLittleMoneyBuysNothing) {
    // One coin short of the 250 asked. The 100 gold is there to show that gold does not make up
    // for missing money in a money offer.
    setStartingBalances(249, 100);
    openMenu();
    openUpgrades();
    buy("Buy");
    EXPECT_EQ(game().getMoney(), 249);
    EXPECT_EQ(level("Muzzle"), "Lvl 1");
    EXPECT_EQ(savedLevel("M24", "bu"), "0");
    // The refused purchase must still close the pop-up.
    EXPECT_FALSE(nav().confirmWindow->activeInHierarchy());
}

TEST_F(Upgrades, TheLevelPressedForIsTheOneBoughtAndOnlyWhileItIsStillTheNextOne) {
    setStartingBalances(5000, 0);
    openMenu();
    openUpgrades();
    press(std::string(kUpgrades) + "/Actions/Buy");  // the first muzzle brake, 250
    choose("Scope");                                 // the pop-up is up: the window behind is still scripted
    confirm(true);
    // 5000 - 250 = 4750: the pop-up keeps the muzzle level it was opened for, although Scope was
    // chosen before the confirmation.
    EXPECT_EQ(game().getMoney(), 4750);
    EXPECT_EQ(level("Muzzle"), "Lvl 2");
    EXPECT_EQ(level("Scope"), "Lvl 1");

    press(std::string(kUpgrades) + "/Actions/Buy");  // the first scope, 300
    WeaponState& rifle = *game().equippedWeaponState;
    // The level is raised, saved and parsed again while the pop-up still offers that same level.
    // Confirming must then neither charge the 300 nor raise the scope to a second level.
    rifle.setUpgradeState(UpgradeType::Scope);  // bought meanwhile another way
    rifle.saveUpgradeState();
    rifle.parseWeaponState();
    confirm(true);
    EXPECT_EQ(game().getMoney(), 4750);
    EXPECT_EQ(savedLevel("M24", "sc"), "1");
}

TEST_F(Upgrades, EachTypeShowsTheGainsOfItsNextLevelOnTheStatisticsItChanges) {
    openMenu();
    openUpgrades();
    using Gains = std::map<std::string, std::string>;
    struct Case {
        const char* type;
        Gains gains;
    };
    for (const Case& c :
         {Case{"Muzzle", {{"Damage", "8"}, {"Range", "60m"}}},
          Case{"Ammo", {{"Damage", "9"}, {"Reload time", "-0.05s"}}},
          Case{"Body", {{"Damage", "6"}, {"Range", "40m"}, {"Stability", "1.5%"}}},
          Case{"Grip", {{"Stability", "2.0%"}, {"Reload time", "-0.05s"}}}, Case{"Scope", {{"Zoom", "1x"}}},
          Case{"Clip", {{"Clip size", "1"}}}}) {  // its reload step adds nothing: no "0s"
        SCOPED_TRACE(c.type);
        // The types are chosen one after another in the same open window, so each case also checks
        // that the gains of the type before it have gone.
        choose(c.type);
        EXPECT_EQ(gains(), c.gains);
    }
}

TEST_F(Upgrades, AnotherTypesGainBarsFallBackUnderThePresentValue) {
    openMenu();
    openUpgrades();
    const std::string features = std::string(kUpgrades) + "/Features/";
    // Body lights the damage, range and stability gains and Scope the zoom gain; Clip comes last,
    // so only its own gain may stay lit.
    for (const char* type : {"Body", "Scope", "Clip"}) choose(type);
    // The bars move over time, so they are compared only once they have had time to settle.
    runner->advanceSeconds(0.6);
    for (const char* row : {"Damage", "Range", "Stability", "Zoom", "Reload time"}) {
        SCOPED_TRACE(row);
        EXPECT_FLOAT_EQ(fillOf(features + row + "/Bar/Behind"), fillOf(features + row + "/Bar/Fill"))
            << "no gain lit but the clip's";
    }
    EXPECT_GT(fillOf(features + "Clip size/Bar/Behind"), fillOf(features + "Clip size/Bar/Fill"));
}

TEST_F(Upgrades, TheZoomGainBarJumpsWhereTheOthersGrow) {
    openMenu();
    openUpgrades();
    const std::string features = std::string(kUpgrades) + "/Features/";
    choose("Scope");
    // Read straight after the press, with no time advanced: the zoom bar already stands at its
    // final 5 of 25.
    EXPECT_FLOAT_EQ(fillOf(features + "Zoom/Bar/Behind"), 5.0f / 25.0f);
    choose("Ammo");
    // The ammo gain is 9, so the bar is bound for 120 + 9 = 129 of 850. Straight after the press
    // it must still be short of that, and after 0.6 seconds it must be there, while the front bar
    // stays at the present 120.
    EXPECT_LT(fillOf(features + "Damage/Bar/Behind"), 129.0f / 850.0f);
    runner->advanceSeconds(0.6);
    EXPECT_FLOAT_EQ(fillOf(features + "Damage/Bar/Behind"), 129.0f / 850.0f);
    EXPECT_FLOAT_EQ(fillOf(features + "Damage/Bar/Fill"), 120.0f / 850.0f);
}

TEST_F(Upgrades, TheWindowShowsTheRifleEquippedSinceItWasLastOpen) {
    setStartingBalances(6000, 0);
    openMenu();
    openUpgrades();
    nav().topBarBackButtonPressed();
    // The rifle is changed while the window is closed, so reopening has to refresh the name, the
    // statistics and the offer. The first muzzle level now costs 500, where the M24 asked 250.
    game().buyWeapon("SV-98 Tactical");
    game().equipThisWeapon("SV-98 Tactical");
    nav().weaponUpgradesButtonPressed();
    runner->advanceSeconds(1.0);
    EXPECT_EQ(textOf(std::string(kUpgrades) + "/Gun Name"), "SV-98 Tactical");
    EXPECT_EQ(textOf(std::string(kUpgrades) + "/Features/Damage/Value"), "170");
    EXPECT_EQ(offer(), "money 500");
}

}  // namespace
}  // namespace rg
