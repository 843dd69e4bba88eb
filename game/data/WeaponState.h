// WeaponState: a rifle's static record joined with its saved upgrade levels and effective statistics.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "game/data/UpgradeType.h"
#include "game/data/WeaponModel.h"
#include "game/data/WeaponStats.h"
#include "game/data/WeaponUpgradeStatus.h"

namespace rg {

// A plain object, not a component. Several may exist for one rifle (the equipped one and menu
// previews); each reads the saved levels itself and sees a purchase only when it reads again.
// All reads and writes go through GlobalDataHandler::Instance().
class WeaponState {
  public:
    std::shared_ptr<const WeaponModel> myWeaponModel;  // null until initialised or for an unknown key
    WeaponStats currentWeaponStats;                    // base statistics plus every bought step
    WeaponUpgradeStatus myUpgradeStatus;               // bought levels per slot
    bool stateParsed = false;                          // read at least once
    std::function<void()> stateRead;                   // called after each read, when set

    // --- Reading ---
    // Takes the rifle's record and reads its saved levels. An unknown key is logged; the model then
    // becomes null and the statistics and levels stay as they were.
    void initWeaponStateWithKey(std::string_view key);
    // Recomputes the levels of the six types and the effective statistics from the saved state.
    // Does nothing without a model.
    void parseWeaponState();

    // --- Levels ---
    int32_t getCurrentUpgradeState(UpgradeType up) const;  // 0 for a value outside the six
    // One level more in the slot; statistics and saved state are left to saveUpgradeState and
    // parseWeaponState.
    void setUpgradeState(UpgradeType type);
    // Stores all eight levels under the rifle's key and rewrites the saved state file.
    void saveUpgradeState();

    // --- Previews ---
    // The statistics after buying the next step of the type; the present ones when there is none.
    WeaponStats getDummyUpgradedStats(UpgradeType up) const;
    // The statistics with every step of every type bought, whatever was bought.
    WeaponStats getMaxUpgradedStats() const;
};

}  // namespace rg
