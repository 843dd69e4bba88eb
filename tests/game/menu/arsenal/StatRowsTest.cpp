// How the menus write a rifle's statistics and fill their bars: the status and upgrades form,
// the arsenal's present-against-fully-upgraded form, and the gains of a next level.
#include <gtest/gtest.h>

#include "engine/core/Culture.h"
#include "engine/core/HeadlessRunner.h"
#include "game/data/WeaponStats.h"
#include "game/menu/arsenal/ArsenalFeaturesPanel.h"
#include "game/menu/arsenal/StatRows.h"
#include "game/menu/common/MissionRequirement.h"

namespace rg {
namespace {

// Checks the text and bar fill made from a rifle's statistics, using plain values and no menu. The
// helper fills one set of statistics in the order damage, range, stability, zoom, clip, reload, so
// a case can set the one it is about and leave the rest at zero. The same formatted value is then
// followed through the plain text, the gain between two levels, the arsenal's two-part cell and a
// mission's requirement, which must all agree on decimals, grouping and unit.
WeaponStats stats(float damage, float range, float stability, int32_t zoom, int32_t clip, float reload) {
    WeaponStats s;
    s.damage = damage;
    s.range = range;
    s.stability = stability;
    s.zoomValue = zoom;
    s.clipSize = clip;
    s.reloadTime = reload;
    return s;
}

// The rows are written in the current engine's culture.
class StatRows : public ::testing::Test {
  protected:
    HeadlessRunner run;
};

TEST_F(StatRows, BarsFillToTheValueOverItsScaleAndReloadTheOtherWayRound) {
    struct Case {
        StatRow row;
        WeaponStats value;
        float fill;
    };
    // The expected fills give the scales: 425 is half of 850 damage, 750 a quarter of 3000 m, 40
    // is 0.4 of 100 %, and 5x zoom is 0.2 of 25. Zoom and clip size are integers, so the division
    // has to be done in floats or 5 / 25 would give 0. Reload is 1.5 s over the value: 1.5 / 3.0 =
    // 0.5, while 1.0 s gives 1.5 and is held at 1. A reload of 0 must come out full in spite of
    // the zero divisor, and a negative value gives an empty bar.
    for (const Case& c : {
             Case{StatRow::Damage, stats(425, 0, 0, 0, 0, 0), 0.5f},
             Case{StatRow::Damage, stats(900, 0, 0, 0, 0, 0), 1.0f},  // above the scale: full
             Case{StatRow::Range, stats(0, 750, 0, 0, 0, 0), 0.25f},
             Case{StatRow::Stability, stats(0, 0, 40, 0, 0, 0), 0.4f},
             Case{StatRow::Zoom, stats(0, 0, 0, 5, 0, 0), 0.2f},
             Case{StatRow::ClipSize, stats(0, 0, 0, 0, 25, 0), 1.0f},
             Case{StatRow::ReloadTime, stats(0, 0, 0, 0, 0, 3.0f), 0.5f},
             Case{StatRow::ReloadTime, stats(0, 0, 0, 0, 0, 1.0f), 1.0f},  // quicker than 1.5 s: full
             Case{StatRow::ReloadTime, stats(0, 0, 0, 0, 0, 0.0f), 1.0f},  // no reload at all: full
             Case{StatRow::Damage, stats(-10, 0, 0, 0, 0, 0), 0.0f},
         }) {
        SCOPED_TRACE(statName(c.row));
        EXPECT_FLOAT_EQ(statFill(c.row, c.value), c.fill);
    }
}

TEST_F(StatRows, EveryWindowWritesEachStatisticInItsOneFormatWithItsUnit) {
    // Whole numbers for damage, range, zoom and clip, one decimal for stability and two for
    // reload, even where the decimals are zero.
    const WeaponStats m24 = stats(120, 800, 40, 4, 5, 3.2f);
    EXPECT_EQ(statText(StatRow::Damage, m24), "120");
    EXPECT_EQ(statText(StatRow::Range, m24), "800m");
    EXPECT_EQ(statText(StatRow::Range, stats(0, 1060, 0, 0, 0, 0)), "1,060m");
    EXPECT_EQ(statText(StatRow::Stability, m24), "40.0%");
    EXPECT_EQ(statText(StatRow::Zoom, m24), "4x");
    EXPECT_EQ(statText(StatRow::ClipSize, m24), "5");
    EXPECT_EQ(statText(StatRow::ReloadTime, m24), "3.20s");
}

TEST_F(StatRows, AMissionsRequirementReadsAsTheSameStatisticDoesInTheRifleWindows) {
    // Values picked to show a difference in format: two above a thousand for the grouping, 45.5
    // for one decimal and 3.05 for two.
    const WeaponStats asked = stats(1250, 1060, 45.5f, 8, 12, 3.05f);
    const std::pair<RequiredStat, StatRow> pairs[] = {
        {RequiredStat::Damage, StatRow::Damage},       {RequiredStat::Range, StatRow::Range},
        {RequiredStat::Stability, StatRow::Stability}, {RequiredStat::Zoom, StatRow::Zoom},
        {RequiredStat::ClipSize, StatRow::ClipSize},   {RequiredStat::ReloadTime, StatRow::ReloadTime},
    };
    for (const auto& [required, row] : pairs) {
        SCOPED_TRACE(statName(row));
        // The requirement side is put together from its own value, format and unit, so a change to
        // either side alone fails here.
        EXPECT_EQ(format(requiredStatValue(asked, required), requiredStatFormat(required)) +
                      std::string(requiredStatUnit(required)),
                  statText(row, asked));
    }
}

TEST_F(StatRows, SumsOfStepsReadAsTheirDecimalsNotTheirFloatNoise) {
    // 3.2 s less a grip step of 0.05 s and one of 0.1 s is 3.0500002f as floats add.
    const float reload = 3.2f + -0.05f + -0.1f;
    // Makes sure the sum really carries the float error; if it equalled 3.05f, the checks below
    // would prove nothing.
    ASSERT_NE(reload, 3.05f);
    const WeaponStats before = stats(0, 0, 0, 0, 0, 3.2f);
    const WeaponStats after = stats(0, 0, 0, 0, 0, reload);
    EXPECT_EQ(statText(StatRow::ReloadTime, after), "3.05s");
    EXPECT_EQ(statGainText(StatRow::ReloadTime, before, stats(0, 0, 0, 0, 0, 3.2f + -0.05f)), "-0.05s");
    // A quicker reload is a fall in the value, so its gain has a minus sign: 3.05 - 3.2 = -0.15.
    EXPECT_EQ(statGainText(StatRow::ReloadTime, before, after), "-0.15s");
}

TEST_F(StatRows, GainsAreTheDifferenceWithTheUnitAndNoSignWhenTheyGrow) {
    const WeaponStats before = stats(120, 800, 40, 4, 5, 3.2f);
    // Each value but the reload grows, for example 44.5 - 40 = 4.5 and 860 - 800 = 60.
    const WeaponStats after = stats(128, 860, 44.5f, 5, 6, 3.2f);
    EXPECT_EQ(statGainText(StatRow::Damage, before, after), "8");
    EXPECT_EQ(statGainText(StatRow::Range, before, after), "60m");
    EXPECT_EQ(statGainText(StatRow::Stability, before, after), "4.5%");
    EXPECT_EQ(statGainText(StatRow::Zoom, before, after), "1x");
    EXPECT_EQ(statGainText(StatRow::ClipSize, before, after), "1");
    EXPECT_EQ(statGainText(StatRow::ReloadTime, before, after), "0.00s") << "no next level: no gain";
}

TEST_F(StatRows, TheArsenalWritesThePresentValueAgainstTheFullyUpgradedOneInGrey) {
    struct Case {
        StatRow row;
        WeaponStats present, max;
        const char* text;
    };
    // The space and the slash belong to the grey part, so only the present value keeps the cell's
    // own colour. Both halves carry the unit. For reload the second number is the smaller one,
    // since upgrades shorten it.
    for (const Case& c : {
             Case{StatRow::Damage, stats(120, 0, 0, 0, 0, 0), stats(260, 0, 0, 0, 0, 0),
                  "120<color=#808080> /260</color>"},
             Case{StatRow::Range, stats(0, 800, 0, 0, 0, 0), stats(0, 1400, 0, 0, 0, 0),
                  "800m<color=#808080> /1,400m</color>"},
             Case{StatRow::Stability, stats(0, 0, 45, 0, 0, 0), stats(0, 0, 48, 0, 0, 0),
                  "45.0%<color=#808080> /48.0%</color>"},  // as every window writes it
             Case{StatRow::Stability, stats(0, 0, 45.5f, 0, 0, 0), stats(0, 0, 62, 0, 0, 0),
                  "45.5%<color=#808080> /62.0%</color>"},
             Case{StatRow::Zoom, stats(0, 0, 0, 4, 0, 0), stats(0, 0, 0, 10, 0, 0),
                  "4x<color=#808080> /10x</color>"},
             Case{StatRow::ClipSize, stats(0, 0, 0, 0, 5, 0), stats(0, 0, 0, 0, 10, 0),
                  "5<color=#808080> /10</color>"},
             Case{StatRow::ReloadTime, stats(0, 0, 0, 0, 0, 3.2f), stats(0, 0, 0, 0, 0, 2.4f),
                  "3.20s<color=#808080> /2.40s</color>"},
         }) {
        SCOPED_TRACE(statName(c.row));
        EXPECT_EQ(ArsenalFeaturesPanel::cellText(c.row, c.present, c.max), c.text);
    }
}

}  // namespace
}  // namespace rg
