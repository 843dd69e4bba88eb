// The status window's statistics of the equipped rifle, and the upgrades window's requirements
// panel judging the equipped rifle against the selected mission.
#include <gtest/gtest.h>

#include "game/data/LevelModel.h"
#include "game/menu/arsenal/GunValues.h"
#include "game/menu/arsenal/UpgradesMenuRequirementsPanel.h"
#include "game/menu/arsenal/WeaponsHowCaseUIRotator.h"
#include "game/menu/missions/RequirementsCell.h"
#include "game/world/Palette.h"
#include "tests/game/menu/arsenal/ArsenalFixture.h"

namespace rg {
namespace {

// Opens the real menu windows with a chosen rifle or mission and reads back the texts, bars, ticks
// and warnings they show. The rifle side changes the equipped or saved weapon and checks that the
// windows follow; the mission side puts a requirement in the game's selected level before the
// upgrades window opens. A last test checks the comparison rule by itself, without a menu. The
// prefix below is the status window's path, to which the tests add a cell's name.
constexpr const char* kStatus = "MainMenu/Canvas/Status Menu/Body/";

class StatusWindow : public testing::ArsenalFixture {};

TEST_F(StatusWindow, ShowsTheEquippedRiflesNameAndStatisticsEachTimeItOpens) {
    setStartingBalances(6000, 0);
    openMenu();
    nav().playButtonPressed();
    runner->step();
    EXPECT_EQ(textOf(std::string(kStatus) + "Weapon Name"), "M24 Bolt-Action");
    EXPECT_EQ(textOf(std::string(kStatus) + "Statistics/Range/Value"), "800m") << "metres, as everywhere";
    EXPECT_EQ(textOf(std::string(kStatus) + "Statistics/Stability/Value"), "40.0%");
    EXPECT_EQ(textOf(std::string(kStatus) + "Statistics/Reload time/Value"), "3.20s");
    // The bar takes 1.5 s as full, so 3.2 s fills 1.5 / 3.2 = 0.469 of it.
    EXPECT_FLOAT_EQ(fillOf(std::string(kStatus) + "Statistics/Reload time/Bar/Fill"), 1.5f / 3.2f);

    // The rifle is changed while the window is closed, so the new name and range can only come
    // from filling the window again on opening.
    nav().topBarBackButtonPressed();
    game().buyWeapon("SV-98 Tactical");
    game().equipThisWeapon("SV-98 Tactical");
    nav().playButtonPressed();
    runner->step();
    EXPECT_EQ(textOf(std::string(kStatus) + "Weapon Name"), "SV-98 Tactical");
    EXPECT_EQ(textOf(std::string(kStatus) + "Statistics/Range/Value"), "1,000m");
}

TEST_F(StatusWindow, EachCarouselRifleHoldsItsStatisticsForTheSceneDump) {
    // The level is saved for a rifle that isn't equipped, so the carousel has to read each rifle's
    // own saved state.
    openMenu([] { GlobalDataHandler::Instance().saveWeaponUpgradeState("QBU-88", "bu", "1"); });
    openArsenal();
    const GunValues& qbu = get<GunValues>(nav().wpRotator->gameObject().path() + "/QBU-88");
    EXPECT_TRUE(qbu.isWeaponReady);
    // 210 damage plus the 12 of the saved level: 222.
    EXPECT_EQ(qbu.myModel.currentWeaponStats.damage, 210.0f + 12.0f);
    EXPECT_NE(qbu.describe().find("\"Range\"=1,280m"), std::string::npos) << qbu.describe();
}

// What a mission asks of the rifle, against the M24's 120 damage, 800 m, 40 % stability, 3.2 s
// reload, 4x zoom and 5 rounds.
struct RequirementCase {
    // Also becomes the test's name, so it must be unique and free of spaces and punctuation.
    const char* name;
    WeaponStats asked;
    // Affects just the colour of the warning: red if set, yellow if not.
    bool mandatory;
    // False when nothing is asked or the rifle meets all that is asked; the panel appears for a
    // shortfall.
    bool panelShown;
    // Left empty, like the value, when the panel stays hidden, as the test then returns before
    // reading them.
    const char* row;  // the one row asked for
    const char* value;
    bool met;
};

// Starts from default statistics and lets the caller set one, so the untouched ones must count as
// not asked for. A plain function pointer is enough, as the lambdas capture nothing.
WeaponStats asking(void (*set)(WeaponStats&)) {
    WeaponStats s;
    set(s);
    return s;
}

class Requirements : public testing::ArsenalFixture, public ::testing::WithParamInterface<RequirementCase> {
  protected:
    std::string panel() { return std::string(kUpgrades) + "/Requirements"; }
};

TEST_P(Requirements, ShowTheRowsAskedForWithATickWhereTheRifleMeetsThem) {
    const RequirementCase& c = GetParam();
    openMenu();
    auto mission = std::make_shared<LevelModel>();
    mission->myStats = c.asked;
    mission->isUpgradeMandatory = c.mandatory;
    // Set before the windows open, so the panel finds the mission when it fills its rows.
    game().selectedLevel = mission;
    nav().playButtonPressed();
    nav().weaponUpgradesButtonPressed(true);
    runner->step();
    EXPECT_EQ(shown(panel()), c.panelShown);
    EXPECT_EQ(shown(std::string(kUpgrades) + "/Requirements Background"), c.panelShown);
    if (!c.panelShown) return;
    // Checks the other five rows too: they must be hidden, not merely empty.
    for (const char* row : {"Damage", "Range", "Stability", "Reload time", "Zoom", "Clip size"})
        EXPECT_EQ(shown(panel() + "/" + row), std::string(row) == c.row) << row;
    const std::string cell = panel() + "/" + c.row;
    EXPECT_EQ(textOf(cell + "/Value"), c.value);
    // Tick and warning exclude each other.
    EXPECT_EQ(shown(cell + "/Tick"), c.met);
    EXPECT_EQ(shown(cell + "/Warning"), !c.met);
    if (!c.met) {
        EXPECT_EQ(get<Image>(cell + "/Warning").color(),
                  c.mandatory ? palette::dangerRed : palette::warningYellow);
    }
}

// The limits lie right beside the M24's values: 120 damage is met and 121 is not, and 6 rounds are
// one more than its 5.
INSTANTIATE_TEST_SUITE_P(
    Missions, Requirements,
    ::testing::Values(
        RequirementCase{"NothingAsked", WeaponStats(0), false, false, "", "", true},
        RequirementCase{"DamageMetExactly", asking([](WeaponStats& s) { s.damage = 120; }), false, false, "",
                        "", true},
        RequirementCase{"DamageShort", asking([](WeaponStats& s) { s.damage = 121; }), false, true, "Damage",
                        "121", false},
        RequirementCase{"DamageShortAndMandatory", asking([](WeaponStats& s) { s.damage = 350; }), true, true,
                        "Damage", "350", false},
        RequirementCase{"RangeInGroupedMetres", asking([](WeaponStats& s) { s.range = 1500; }), false, true,
                        "Range", "1,500m", false},
        RequirementCase{"StabilityAsAPercentage", asking([](WeaponStats& s) { s.stability = 75; }), false,
                        true, "Stability", "75.0%", false},
        // Reload time is met by a reload as quick or quicker: 3.2 s meets 3.5 s and misses 3.0 s.
        RequirementCase{"AQuickerReloadMeetsIt", asking([](WeaponStats& s) { s.reloadTime = 3.5f; }), false,
                        false, "", "", true},
        RequirementCase{"ASlowerReloadMissesIt", asking([](WeaponStats& s) { s.reloadTime = 3.0f; }), false,
                        true, "Reload time", "3.00s", false},
        RequirementCase{"ClipShort", asking([](WeaponStats& s) { s.clipSize = 6; }), false, true, "Clip size",
                        "6", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The required value comes before the rifle's own. The order matters for reload: asked 2.5 s, a
// rifle with 2.0 s passes, while asked 2.0 s, one with 2.5 s fails. An equal value passes either
// way.
TEST(RequirementCheck, QuickerIsBetterForReloadTimeAndMoreForEverythingElse) {
    EXPECT_TRUE(isRequirementMet(RequiredStat::Damage, 350.0f, 350.0f));
    EXPECT_FALSE(isRequirementMet(RequiredStat::Damage, 350.0f, 349.5f));
    EXPECT_TRUE(isRequirementMet(RequiredStat::ReloadTime, 2.5f, 2.0f));
    EXPECT_TRUE(isRequirementMet(RequiredStat::ReloadTime, 2.5f, 2.5f));
    EXPECT_FALSE(isRequirementMet(RequiredStat::ReloadTime, 2.0f, 2.5f));
    EXPECT_TRUE(isRequirementMet(RequiredStat::ClipSize, 10.0f, 12.0f));
}

}  // namespace
}  // namespace rg
