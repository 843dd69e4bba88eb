// Level keys, upgrade codes, time texts and the statistics record.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/data/Utilities.h"
#include "game/data/WeaponStats.h"
#include "game/data/WeaponUpgradeStatus.h"

namespace rg {
namespace {

// Covers the small conversions between stored text and typed values, and the arithmetic of the
// statistics record. Level keys and upgrade codes are converted in both directions, and the
// out-of-range side of each is checked because the failures differ: an empty optional, a null slot
// or a default type. Times are compared as exact text, and statistics are added field by field
// with the whole-number fields held inside the 32-bit range.
TEST(LevelKey, SplitsAndJoinsBack) {
    const auto parts = Utilities::getMeLevelStruct("1-standard-1");
    ASSERT_TRUE(parts);
    EXPECT_EQ(*parts, (LevelName{"1-standard-1", "standard", 1, 1}));
    EXPECT_EQ(Utilities::getLevelNameForStruct(*parts), "1-standard-1");

    // The key is rebuilt from the type and the two numbers, 12, boss and 3, so the outdated name
    // has no effect.
    LevelName record{"stale", "boss", 12, 3};
    EXPECT_EQ(Utilities::getLevelNameForStruct(record), "12-boss-3");
    EXPECT_EQ(record.levelName, "stale");  // the caller's record is not touched
}

TEST(LevelKey, RejectsMalformedKeys) {
    // Too few parts, too many parts, a word where a number belongs and three empty parts each give
    // no value.
    for (const char* bad : {"", "1-standard", "standard-1-1", "1-standard-x", "1-standard-1-2", "--"}) {
        EXPECT_EQ(Utilities::getMeLevelStruct(bad), std::nullopt) << bad;
    }
}

TEST(UpgradeCodes, MapBothWays) {
    struct Case {
        UpgradeType type;
        const char* code;
    };
    for (const Case c :
         {Case{UpgradeType::Muzzle, "bu"}, Case{UpgradeType::Ammo, "au"}, Case{UpgradeType::Body, "su"},
          Case{UpgradeType::Grip, "pu"}, Case{UpgradeType::Scope, "sc"}, Case{UpgradeType::Clip, "cu"}}) {
        EXPECT_EQ(Utilities::getUniqueIdForUpgradeType(c.type), c.code);
        EXPECT_EQ(Utilities::getTypeOfUpgradeEnum(c.code), c.type);
    }
    // An unknown code falls back to Muzzle, so a caller cannot tell it from "bu" by the result.
    // "nv" and "sp" are slot codes without a type of their own, and matching is case-sensitive.
    for (const char* other : {"xx", "nv", "sp", "BU", ""}) {
        EXPECT_EQ(Utilities::getTypeOfUpgradeEnum(other), UpgradeType::Muzzle) << other;
    }
    // In this direction there is no fallback: a type outside the six above has no code, though its
    // name is still printed as its number.
    EXPECT_EQ(Utilities::getUniqueIdForUpgradeType(static_cast<UpgradeType>(6)), std::nullopt);
    EXPECT_EQ(upgradeTypeName(UpgradeType::Scope), "Scope");
    EXPECT_EQ(upgradeTypeName(static_cast<UpgradeType>(9)), "9");
}

TEST(UpgradeCodes, EveryCodeNamesItsOwnSlot) {
    WeaponUpgradeStatus status;
    int next = 1;
    // Distinct values are written in the order of the fields, so two codes sharing a slot, or a
    // swapped pair, would break the comparison below.
    for (const char* code : {"nv", "au", "cu", "sp", "pu", "su", "bu", "sc"})
        *status.slotForCode(code) = next++;
    EXPECT_EQ(status, (WeaponUpgradeStatus{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(status.slotForCode("xx"), nullptr);
    // Muzzle and "bu" reach the same slot, the seventh one written.
    EXPECT_EQ(*status.slotFor(UpgradeType::Muzzle), 7);
    EXPECT_EQ(status.slotFor(static_cast<UpgradeType>(-1)), nullptr);
}

TEST(FloatToTime, FormatsEachPattern) {
    struct Case {
        float seconds;
        const char* format;
        const char* text;
    };
    // Fractions are cut, not rounded: 65.37 with one decimal gives 1:05.3. Minutes do not roll
    // over into hours, so 3725 seconds is 62:05. Patterns without minutes put a colon before the
    // fraction, and an unknown pattern gives "error".
    const Case cases[] = {
        {65.37f, "#00:00", "01:05"},    {65.37f, "0:00.00", "1:05.37"}, {5.25f, "00.0", "05:2"},
        {65.37f, "#0:00", "1:05"},      {65.37f, "0:00.0", "1:05.3"},   {65.375f, "0:00.000", "1:05.375"},
        {600.5f, "#0:00.0", "10:00.5"}, {7.0f, "#0:00.00", "0:07.00"},  {7.25f, "#0:00.000", "0:07.250"},
        {5.25f, "00.00", "05:25"},      {5.5f, "00.000", "05:500"},     {5.25f, "#0.0", "5:2"},
        {5.5f, "#00.000", "05:500"},    {0.0f, "#00:00", "00:00"},      {3725.0f, "#00:00", "62:05"},
        {65.37f, "mm:ss", "error"},     {65.37f, "", "error"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utilities::FloatToTime(c.seconds, c.format), c.text) << c.seconds << " " << c.format;
    }
}

TEST(WeaponStats, AddsEveryFieldAndKeepsIntegersWhole) {
    EXPECT_EQ(WeaponStats(0), WeaponStats());
    // Starting each field at 1 makes a field left out of the addition visible, since its sum would
    // miss the step.
    WeaponStats base(1);
    WeaponStats step;
    step.damage = 2.5f;
    step.zoomValue = 2;
    step.fireRate = 0.5f;
    step.clipSize = 3;
    step.silencerValue = 1.0f;
    // A negative step lowers the value: 1 - 0.25 = 0.75.
    step.reloadTime = -0.25f;
    step.stability = 10.0f;
    step.range = 100.0f;
    step.kickPower = 4.0f;
    const WeaponStats sum = base + step;
    EXPECT_FLOAT_EQ(sum.damage, 3.5f);
    EXPECT_EQ(sum.zoomValue, 3);
    EXPECT_FLOAT_EQ(sum.fireRate, 1.5f);
    EXPECT_EQ(sum.clipSize, 4);
    EXPECT_FLOAT_EQ(sum.silencerValue, 2.0f);
    EXPECT_FLOAT_EQ(sum.reloadTime, 0.75f);
    EXPECT_FLOAT_EQ(sum.stability, 11.0f);
    EXPECT_FLOAT_EQ(sum.range, 101.0f);
    EXPECT_FLOAT_EQ(sum.kickPower, 5.0f);
    EXPECT_EQ(base, WeaponStats(1));  // operands unchanged
}

TEST(WeaponStats, WholeFieldsStopAtTheirLimitsInsteadOfWrapping) {
    // A rifle and its steps from the data may hold any 32-bit clip or zoom; their sum must not wrap.
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t base, step, sum;
    };
    // The first three cases pass a limit and stay on it. The last two fit exactly, -2147483648 +
    // 2147483647 = -1 and a sum that just reaches the maximum, so clamping must not disturb them.
    for (const Case c : {Case{kMost, 1, kMost}, Case{kMost, kMost, kMost}, Case{kLeast, -1, kLeast},
                         Case{kLeast, kMost, -1}, Case{kMost - 1, 1, kMost}}) {
        WeaponStats base;
        base.clipSize = c.base;
        base.zoomValue = c.base;
        WeaponStats step;
        step.clipSize = c.step;
        step.zoomValue = c.step;
        const WeaponStats sum = base + step;
        EXPECT_EQ(sum.clipSize, c.sum) << c.base << " + " << c.step;
        EXPECT_EQ(sum.zoomValue, c.sum) << c.base << " + " << c.step;
    }
}

}  // namespace
}  // namespace rg
