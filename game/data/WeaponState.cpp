/*
 * Keeps the upgrade levels of one rifle together with the statistics they lead to. The model is
 * looked up by key, then parseWeaponState reads the levels from GlobalDataHandler and adds the
 * bought steps to the base statistics. setUpgradeState only raises a level in memory, so an
 * upgrade has to be saved and then parsed again before currentWeaponStats includes it; parsing
 * first would replace the raised level with the stored one.
 */
#include "game/data/WeaponState.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "game/data/GlobalDataHandler.h"

namespace rg {

namespace {

// The order the levels are read in, and the order they are written in.
constexpr std::array<std::string_view, 6> kReadOrder = {"au", "cu", "su", "bu", "sc", "pu"};
// "nv" and "sp" appear only here because no upgrade type has those codes, and parseWeaponState
// dereferences the type it looks up for each code it reads.
constexpr std::array<std::string_view, 8> kSaveOrder = {"cu", "nv", "sp", "su", "bu", "sc", "au", "pu"};

// The statistics of steps 1 … count of one type added together.
WeaponStats sumOfSteps(const WeaponModel& model, UpgradeType type, int32_t count) {
    // Steps are increments: level 3 of "su" is su1, su2 and su3 together, not su3 alone. A count
    // of 0 or less adds no step.
    WeaponStats sum(0);
    for (int32_t step = 1; step <= count; ++step) {
        if (const GenericUpgradeModel* upgrade = model.getUpgradeModelForKey(type, step)) {
            sum += upgrade->upgradModelStats;
        }
    }
    return sum;
}

}  // namespace

void WeaponState::initWeaponStateWithKey(std::string_view key) {
    // An unknown key leaves the model null, which makes later parsing return at once and saving
    // stop with a logged error.
    myWeaponModel = GlobalDataHandler::Instance().getWeaponModelForKey(key);
    if (!myWeaponModel) {
        log::error("The Weapon Model Could not be Found : {}", key);
        return;
    }
    parseWeaponState();
}

void WeaponState::parseWeaponState() {
    if (!myWeaponModel) return;
    const GlobalDataHandler& data = GlobalDataHandler::Instance();
    // Starting again from the base makes repeated parsing harmless; adding to the old statistics
    // would count every bought step twice.
    currentWeaponStats = myWeaponModel->modelWeaponStats;
    for (const std::string_view code : kReadOrder) {
        int32_t level = 0;
        data.getUpgradeState(myWeaponModel->gunKey, code, level);
        *myUpgradeStatus.slotForCode(code) = level;
        // An edited or damaged save may hold any level; the statistics add only the steps the rifle
        // has, so a huge level costs no more than the last step (the level itself is kept as stored).
        const UpgradeType type = *upgradeTypeForCode(code);
        const int32_t steps = myWeaponModel->howManyUpgradesOfThisType(type);
        if (level > steps) {
            log::warn("1988: the saved {} level {} of rifle {} is beyond its {} steps", code, level,
                      myWeaponModel->gunKey, steps);
        }
        // With 3 steps and a stored level of 9, steps 1 to 3 are added while the slot keeps 9. A
        // negative level adds nothing.
        if (level > 0) currentWeaponStats += sumOfSteps(*myWeaponModel, type, std::min(level, steps));
    }
    // The callback sees the new levels and statistics, but runs before this pass sets stateParsed.
    if (stateRead) stateRead();
    stateParsed = true;
}

int32_t WeaponState::getCurrentUpgradeState(UpgradeType up) const {
    const int32_t* slot = myUpgradeStatus.slotFor(up);
    return slot ? *slot : 0;
}

void WeaponState::setUpgradeState(UpgradeType type) {
    if (int32_t* slot = myUpgradeStatus.slotFor(type)) ++*slot;
}

void WeaponState::saveUpgradeState() {
    if (!myWeaponModel) {
        log::error("1988: upgrade levels of no rifle cannot be saved");
        return;
    }
    GlobalDataHandler& data = GlobalDataHandler::Instance();
    for (const std::string_view code : kSaveOrder) {
        data.saveWeaponUpgradeState(myWeaponModel->gunKey, std::string(code),
                                    std::to_string(*myUpgradeStatus.slotForCode(code)));
    }
    // Called once, after the levels of all the codes have been handed over.
    data.saveGameState();
}

WeaponStats WeaponState::getDummyUpgradedStats(UpgradeType up) const {
    const int32_t* slot = myUpgradeStatus.slotFor(up);
    // With no further step to buy, the preview equals the current statistics. Testing this first
    // also avoids the error that getUpgradeModelForKey logs for a missing step.
    if (!myWeaponModel || !slot || *slot >= myWeaponModel->howManyUpgradesOfThisType(up)) {
        return currentWeaponStats;
    }
    const GenericUpgradeModel* next = myWeaponModel->getUpgradeModelForKey(up, *slot + 1);
    return next ? currentWeaponStats + next->upgradModelStats : currentWeaponStats;
}

WeaponStats WeaponState::getMaxUpgradedStats() const {
    if (!myWeaponModel) return currentWeaponStats;
    // Built from the base, not from currentWeaponStats, which already contains the bought steps.
    WeaponStats stats = myWeaponModel->modelWeaponStats;
    for (const UpgradeType type : kAllUpgradeTypes) {
        stats += sumOfSteps(*myWeaponModel, type, myWeaponModel->howManyUpgradesOfThisType(type));
    }
    return stats;
}

}  // namespace rg
