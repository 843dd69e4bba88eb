// What a mission asks of the rifle and how the requirement cells show it: the one comparison for
// all six statistics (a quicker reload meets a reload requirement), the texts, the hidden cells,
// the flag the menu reads, and red or yellow warnings.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/data/LevelModel.h"
#include "game/menu/common/MissionRequirement.h"
#include "game/menu/missions/missionRecommendations.h"
#include "tests/game/menu/missions/MissionsFixture.h"

namespace rg {
namespace {

// Tests the requirement rules as plain functions first, then through a panel of six cells that a
// mission and a rifle are fed into. The helper here builds a statistics record with one field set
// and the rest at their defaults, so a test can ask for a single statistic; it stores the raw
// value, truncated for the whole-number fields. In the cell tests one record serves as the
// mission's demand and another as the rifle's current values. Both go into initYourCells, which
// must run before the cells and areRequirementsMet are read back.
WeaponStats asked(RequiredStat stat, float value) {
    WeaponStats s;
    switch (stat) {
        case RequiredStat::Damage:
            s.damage = value;
            break;
        case RequiredStat::Range:
            s.range = value;
            break;
        case RequiredStat::Stability:
            s.stability = value;
            break;
        case RequiredStat::ReloadTime:
            s.reloadTime = value;
            break;
        case RequiredStat::Zoom:
            s.zoomValue = static_cast<int32_t>(value);
            break;
        case RequiredStat::ClipSize:
            s.clipSize = static_cast<int32_t>(value);
            break;
    }
    return s;
}

TEST(MissionRequirement, EachStatisticIsMetByTheBetterValueAndEqualMeets) {
    struct Case {
        RequiredStat stat;
        float required, current;
        bool met;
    };
    // The pairs sit on both sides of each limit. Damage 349.5 against 350 must fail, so a
    // comparison that rounded to whole numbers first would be caught here.
    const std::vector<Case> cases = {
        {RequiredStat::Damage, 350, 350, true},
        {RequiredStat::Damage, 350, 349.5f, false},
        {RequiredStat::Range, 700, 800, true},
        {RequiredStat::Range, 700, 650, false},
        {RequiredStat::Stability, 0.75f, 0.6f, false},
        {RequiredStat::Stability, 0.4f, 0.4f, true},
        // Reload time is seconds: the rifle that reloads quicker is the one that meets it.
        {RequiredStat::ReloadTime, 2.5f, 2.0f, true},
        {RequiredStat::ReloadTime, 2.5f, 2.5f, true},
        {RequiredStat::ReloadTime, 2.5f, 3.2f, false},
        {RequiredStat::Zoom, 4, 4, true},
        {RequiredStat::Zoom, 6, 4, false},
        {RequiredStat::ClipSize, 10, 12, true},
        {RequiredStat::ClipSize, 10, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(requiredStatName(c.stat)) + " " + std::to_string(c.required) + " vs " +
                     std::to_string(c.current));
        EXPECT_EQ(isRequirementMet(c.stat, c.required, c.current), c.met);
    }
}

TEST(MissionRequirement, StabilityIsReadAsAShareAndZeroMeansNotAsked) {
    WeaponStats stats;
    // The record holds stability in percent, while the comparison works on a share of one: 75
    // becomes 0.75.
    stats.stability = 75;
    EXPECT_FLOAT_EQ(requiredStatValue(stats, RequiredStat::Stability), 0.75f);
    for (RequiredStat stat : kRequiredStats) {
        SCOPED_TRACE(std::string(requiredStatName(stat)));
        EXPECT_FALSE(isRequired(WeaponStats{}, stat));
        // One is the smallest whole number that survives the cast to the integer fields; 0.5 would
        // become 0 for zoom and clip size and read as not asked.
        EXPECT_TRUE(isRequired(asked(stat, 1), stat));
    }
}

// Six cells as a panel holds them: each with its value text, a tick and a warning sign.
class RequirementCells : public testing::StartedGame {
  protected:
    // The base set-up runs first because loaded() relies on the game it starts. The panel gets the
    // same six cells the test keeps, so what initYourCells writes is what the helpers below read.
    void SetUp() override {
        StartedGame::SetUp();
        game = &loaded();
        GameObject& canvas = createCanvas("Canvas");
        cells = testing::addTestCells(canvas);
        recommendations = &canvas.addComponent<missionRecommendations>();
        recommendations->requirementsCells = cells;
    }

    // The enumerator is used directly as the index, so addTestCells has to return the cells in the
    // order of RequiredStat, starting at zero.
    RequirementsCell& cell(RequiredStat stat) { return *cells[static_cast<std::size_t>(stat)]; }
    bool shown(RequiredStat stat) { return cell(stat).gameObject().activeSelf(); }
    bool ticked(RequiredStat stat) { return cell(stat).tick->activeSelf(); }
    // The warning sign is a component, so its visibility is read from the object that carries it;
    // the tick is an object itself.
    bool warned(RequiredStat stat) { return cell(stat).warningSign->gameObject().activeSelf(); }
    std::string text(RequiredStat stat) { return cell(stat).reqValue->text(); }

    // The equipped rifle as the save has it, with the given statistics.
    WeaponState rifle(const WeaponStats& stats) {
        // Works on a copy, so the equipped rifle in the running game keeps its own statistics and
        // only currentWeaponStats differs from it.
        WeaponState state = *game->equippedWeaponState;
        state.currentWeaponStats = stats;
        return state;
    }

    GlobalGameController* game = nullptr;
    std::array<Ref<RequirementsCell>, 6> cells;
    missionRecommendations* recommendations = nullptr;
};

TEST_F(RequirementCells, EachAskedStatisticShowsItsValueAndItsMark) {
    LevelModel mission;
    mission.myStats.damage = 12500;
    mission.myStats.range = 700;
    mission.myStats.stability = 75;
    mission.myStats.reloadTime = 2.5f;
    mission.myStats.zoomValue = 4;
    mission.myStats.clipSize = 10;
    WeaponStats current;
    current.damage = 12500;
    current.range = 650;
    current.stability = 60;
    current.reloadTime = 2.0f;
    current.zoomValue = 6;
    current.clipSize = 8;
    // Three statistics are met (damage equal, reload quicker, zoom higher) and three missed (range
    // 650 of 700, stability 60 of 75, clip 8 of 10), so both marks are exercised in one call.
    recommendations->initYourCells(mission, rifle(current));

    struct Row {
        RequiredStat stat;
        const char* text;
        bool met;
    };
    const std::vector<Row> rows = {
        {RequiredStat::Damage, "12,500", true},    {RequiredStat::Range, "700m", false},
        {RequiredStat::Stability, "75.0%", false}, {RequiredStat::ReloadTime, "2.50s", true},
        {RequiredStat::Zoom, "4x", true},          {RequiredStat::ClipSize, "10", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(requiredStatName(row.stat)));
        EXPECT_TRUE(shown(row.stat));
        EXPECT_EQ(text(row.stat), row.text);
        EXPECT_EQ(ticked(row.stat), row.met);
        // A shown cell carries exactly one of the two marks, never both and never neither.
        EXPECT_EQ(warned(row.stat), !row.met);
    }
    // The cell keeps the share although its text reads 75.0%, so the numbers to compare are 0.75
    // and 0.6.
    EXPECT_FLOAT_EQ(cell(RequiredStat::Stability).valueRequired, 0.75f);
    EXPECT_FLOAT_EQ(cell(RequiredStat::Stability).valueCurrent, 0.6f);
    EXPECT_FALSE(recommendations->areRequirementsMet);
}

TEST_F(RequirementCells, OnlyTheAskedCellsShowAndTheFlagFollowsThem) {
    struct Case {
        const char* name;
        WeaponStats required;
        WeaponStats current;
        bool met;
    };
    // The same panel serves the cases in turn, so each call must undo the last: the first reload
    // case has to hide the clip cell and raise the flag that the failed clip case lowered. With
    // nothing asked the flag is true.
    const std::vector<Case> cases = {
        {"nothing asked", WeaponStats{}, WeaponStats{}, true},
        {"clip 10 against 12", asked(RequiredStat::ClipSize, 10), asked(RequiredStat::ClipSize, 12), true},
        {"clip 10 against 8", asked(RequiredStat::ClipSize, 10), asked(RequiredStat::ClipSize, 8), false},
        {"reload 3 against 2.4", asked(RequiredStat::ReloadTime, 3), asked(RequiredStat::ReloadTime, 2.4f),
         true},
        {"reload 3 against 3.2", asked(RequiredStat::ReloadTime, 3), asked(RequiredStat::ReloadTime, 3.2f),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelModel mission;
        mission.myStats = c.required;
        recommendations->initYourCells(mission, rifle(c.current));
        EXPECT_EQ(recommendations->areRequirementsMet, c.met);
        for (RequiredStat stat : kRequiredStats)
            EXPECT_EQ(shown(stat), isRequired(c.required, stat)) << requiredStatName(stat);
    }
}

TEST_F(RequirementCells, AWarningIsRedWhenTheSelectedMissionMakesTheUpgradeMandatory) {
    LevelModel mission;
    mission.myStats.damage = 500;
    // The mission passed in is the same on both turns; only the selected level differs, which
    // shows that the colour follows game->selectedLevel and not the argument.
    for (const bool mandatory : {true, false}) {
        SCOPED_TRACE(mandatory ? "mandatory" : "recommended");
        auto selected = std::make_shared<LevelModel>(mission);
        selected->isUpgradeMandatory = mandatory;
        game->selectedLevel = selected;
        // Damage 120 against 500 misses the requirement, so there is a warning to colour.
        recommendations->initYourCells(mission, rifle(asked(RequiredStat::Damage, 120)));
        const RequirementsCell& damage = cell(RequiredStat::Damage);
        // The expected colour comes from the cell's own fields, so changing the shades does not
        // break the test.
        EXPECT_EQ(damage.warningSign->color(), mandatory ? damage.redColor : damage.yellowColor);
    }
}

}  // namespace
}  // namespace rg
