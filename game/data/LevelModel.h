// LevelModel: one mission of the static data, read-only after loading.
#pragma once

#include <cstdint>
#include <string>

#include "game/data/RecordReader.h"
#include "game/data/Weather.h"
#include "game/data/WeaponStats.h"

namespace rg {

struct LevelModel {
    std::string levelKey;   // the mission type, e.g. "standard" (the record's own field, not its table key)
    std::string levelName;  // display name
    std::string mayorMessage;
    std::string levelMessage;  // briefing shown before and at the start of the mission
    std::string levelToOpen;
    int32_t levelMoneyReward = 0;  // money paid on success
    int32_t levelXpReward = 0;     // XP shown as the reward
    int32_t headShotReward = 0;
    int32_t criminalHp = 10;
    int32_t zombiesToKill = 20;
    int32_t energyRequired = 0;  // energy spent to start
    bool isNightMission = false;
    Weather weather = Weather::Clear;  // clear when the file has none
    int32_t windNumber = 0;   // 1 when the file has none
    int32_t distance = 0;     // 1 when the file has none
    bool isCarLevel = false;  // true whenever the file has the key, whatever it holds
    bool isUpgradeMandatory = false;
    // What the mission asks of the rifle: only damage, range, stability, reload time, zoom and
    // clip are set; the rest stay 0.
    WeaponStats myStats;

    // Fills the mission from its table; throws DataLoadError on a fault of the file.
    void initWithDic(const RecordReader& dic);
};

}  // namespace rg
