// GenericUpgradeModel: one upgrade step of a rifle, with what it adds to the rifle's statistics.
#pragma once

#include <cstdint>
#include <string>

#include "game/data/RecordReader.h"
#include "game/data/WeaponStats.h"

namespace rg {

struct GenericUpgradeModel {
    std::string myName;  // display name
    std::string key;     // unique name: upgrade code then step number from 1, e.g. "bu3"
    float price = 0;     // money
    int32_t goldPrice = 0;
    WeaponStats upgradModelStats;  // increments; fireRate, silencerValue and kickPower stay 0

    // Fills the step from its table; throws DataLoadError on a fault of the file. An unknown
    // statistic name is logged and skipped, keeping the others.
    void initWithHashTable(const RecordReader& dic);

  private:
    void parseStatsHashTable(const RecordReader& stats);
};

}  // namespace rg
