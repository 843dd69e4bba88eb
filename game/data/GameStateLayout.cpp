#include "game/data/GameStateLayout.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace rg {

namespace {

// The game reads these texts at start-up, so here absence is a fault too.
std::string requiredText(const RecordReader& root, std::string_view key) {
    if (!root.presence(key)) root.fail(key, "missing; expected text");
    return root.text(key);
}

// Runs `checkEntry(table, name)` for every entry of the table stored under `key`.
template <typename CheckEntry>
void checkEachEntry(const RecordReader& root, std::string_view key, CheckEntry checkEntry) {
    const RecordReader table = root.nested(root.table(key), key);
    for (const auto& entry : table.entries()) checkEntry(table, entry.first);
}

void checkLevelStatus(const RecordReader& root) {
    const plist::ListPtr regions = root.list("levelStatus");
    for (std::size_t r = 1; r < regions->size(); ++r) {
        const RecordReader region = root.element(*regions, r, "levelStatus", "");
        for (const auto& entry : region.entries()) {
            const RecordReader progress = region.nested(region.table(entry.first), entry.first);
            progress.boolean("lock");
            progress.textInteger("number");
        }
    }
}

}  // namespace

void checkGameStateLayout(const RecordReader& root) {
    for (const auto key : {"gold", "money", "xp", "energy"}) root.integer(key);
    // Only the kind: a timer text that is no number reads as "never paused", which must not cost
    // the player the whole save.
    requiredText(root, "energyTimer");
    requiredText(root, "equippedGun");
    requiredText(root, "equippedCar");
    checkEachEntry(root, "powerups",
                   [](const RecordReader& table, const std::string& name) { table.integer(name); });
    checkEachEntry(root, "isBought",
                   [](const RecordReader& table, const std::string& name) { table.text(name); });
    checkEachEntry(root, "carHealths",
                   [](const RecordReader& table, const std::string& name) { table.integer(name); });
    checkEachEntry(root, "upgradedWeapons", [](const RecordReader& table, const std::string& name) {
        const RecordReader levels = table.nested(table.table(name), name);
        for (const auto& [code, level] : levels.entries()) levels.textIntegerValue(level, code);
    });
    checkLevelStatus(root);
}

void clampStoredEnergy(const RecordReader& root) {
    const std::int32_t stored = root.integer("energy");
    const std::int32_t clamped = std::clamp<std::int32_t>(stored, 0, kMaxStoredEnergy);
    if (clamped == stored) return;
    log::warn("1988: {}: energy {} is outside 0 to {}; {} is used", root.file(), stored, kMaxStoredEnergy,
              clamped);
    root.tablePtr()->insert_or_assign("energy", clamped);
}

}  // namespace rg
