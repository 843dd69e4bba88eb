// WeaponModel: one rifle of the static data with its upgrade steps, read-only after loading.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/data/GenericUpgradeModel.h"
#include "game/data/RecordReader.h"
#include "game/data/UpgradeType.h"
#include "game/data/WeaponStats.h"

namespace rg {

struct WeaponModel {
    WeaponStats modelWeaponStats;  // base statistics; silencerValue is never read and stays 0
    std::string nameOfGun;
    int32_t price = 0;      // money; 0 when absent
    int32_t goldPrice = 0;  // gold; 0 when absent
    // Every step of every type, under its unique name ("bu1", "sc4", ...).
    std::map<std::string, GenericUpgradeModel, std::less<>> upgradesHashTable;
    std::string gunKey;  // unique key of the rifle, e.g. "M24"

    // --- Reading ---
    // Fills the rifle and its steps from its table; throws DataLoadError on a fault of the file,
    // including two steps with the same unique name.
    void initWithDic(const RecordReader& dic);

    // --- Upgrade steps ---
    // How many steps of the type can be bought: code1, code2 ... up to the first the rifle lacks.
    int32_t howManyUpgradesOfThisType(UpgradeType type) const;
    // Whether step n exists; step 0 ("nothing bought") always does.
    bool isUpgradeValid(UpgradeType type, int32_t stepNumber) const;
    // Step n of the type, or null (logged) when the rifle has no such step.
    const GenericUpgradeModel* getUpgradeModelForKey(UpgradeType type, int32_t stepNumber) const;

  private:
    void parseUpgradeList(const RecordReader& upgrades, std::string_view listKey);
};

}  // namespace rg
