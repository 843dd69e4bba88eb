/*
 * Builds one weapon upgrade from its record: names and range-checked prices first, then the table
 * of stat changes. Each known stat name feeds one field of the model's stats, and the table may
 * hold any subset of them.
 */
#include "game/data/GenericUpgradeModel.h"

#include "game/data/AmountRange.h"

#include "engine/core/Log.h"

namespace rg {

namespace {

// Clip and zoom are whole numbers: the fraction is dropped toward zero.
int32_t truncatedWhole(const RecordReader& stats, const plist::Value& value, std::string_view name) {
    const float number = stats.textDecimalValue(value, name);
    // Checked before the cast, because converting an out-of-range float to an integer is
    // undefined. The upper bound is exclusive: 2147483648 is 2^31, one more than the largest
    // 32-bit value.
    if (number < -2147483648.0f || number >= 2147483648.0f) {
        stats.fail(name, "expected a number that fits a 32-bit whole number");
    }
    // 2.9 becomes 2 and -2.9 becomes -2.
    return static_cast<int32_t>(number);
}

}  // namespace

void GenericUpgradeModel::initWithHashTable(const RecordReader& dic) {
    myName = dic.text("name");
    key = dic.text("uniqueName");
    // The money price is stored as decimal text, the gold price below as an optional integer.
    price = amountWithin(dic, "price", dic.textDecimal("price"), 0, kLargestAmount);
    goldPrice = amountWithin(dic, "priceGold", dic.optionalInteger("priceGold", 0), 0, kLargestAmount);
    parseStatsHashTable(dic.nested(dic.table("stats"), "stats"));
}

void GenericUpgradeModel::parseStatsHashTable(const RecordReader& stats) {
    // Starting afresh keeps a second load from adding to the first one's figures.
    upgradModelStats = WeaponStats(0);
    for (const auto& [name, value] : stats.entries()) {
        if (name == "damage") {
            upgradModelStats.damage += stats.textDecimalValue(value, name);
        } else if (name == "range") {
            upgradModelStats.range += stats.textDecimalValue(value, name);
        } else if (name == "stability") {
            upgradModelStats.stability += stats.textDecimalValue(value, name);
        } else if (name == "clip") {
            upgradModelStats.clipSize += truncatedWhole(stats, value, name);
        } else if (name == "reload") {
            upgradModelStats.reloadTime += stats.textDecimalValue(value, name);
        } else if (name == "zoom") {
            upgradModelStats.zoomValue += truncatedWhole(stats, value, name);
        } else {
            // An unknown name is logged and skipped, so the upgrade still loads. The message uses
            // myName, which must therefore be set before the stats are parsed.
            log::error("An erronneous value in one of the stats has been found : {} {}", name, myName);
        }
    }
}

}  // namespace rg
