/*
 * Fills one mission record from its static-data table, checking energy and rewards against limits
 * and giving optional fields their defaults. Some numbers are stored as text and others as
 * integers, so each line must use the reader call that matches the file.
 */
#include "game/data/LevelModel.h"

#include "game/data/AmountRange.h"
#include "game/data/GameStateLayout.h"

namespace rg {

void LevelModel::initWithDic(const RecordReader& dic) {
    levelKey = dic.text("levelKey");
    levelName = dic.text("levelName");
    levelToOpen = dic.text("levelToOpen");
    mayorMessage = dic.text("mayorMessage");
    levelMessage = dic.text("levelMessage");
    // The upper limit is the most energy a player can store, since a mission asking for more could
    // never be started.
    energyRequired = amountWithin(dic, "energy", dic.integer("energy"), 0, kMaxStoredEnergy);
    levelMoneyReward =
        amountWithin(dic, "levelMoneyReward", dic.textInteger("levelMoneyReward"), 0, kLargestAmount);
    levelXpReward = amountWithin(dic, "levelXpReward", dic.textInteger("levelXpReward"), 0, kLargestAmount);
    criminalHp = dic.optionalInteger("criminalHp", 10);
    zombiesToKill = dic.optionalTextInteger("zombiesToKill", 20);
    headShotReward = amountWithin(dic, "headShotReward", dic.integer("headShotReward"), 0, kLargestAmount);
    windNumber = dic.optionalInteger("wind", 1);
    distance = dic.optionalInteger("distance", 1);
    isCarLevel = dic.presence("isCarLevel");
    isUpgradeMandatory = dic.boolean("isUpgradeMandatory");
    isNightMission = dic.boolean("isNightMission");
    weather = weatherWithin(dic, "weather");
    // Clears every statistic first, so those not read below are 0 even if the record is filled
    // again.
    myStats = WeaponStats(0);
    myStats.stability = dic.textDecimal("reqStability");
    myStats.reloadTime = dic.textDecimal("reqReloadTime");
    myStats.damage = dic.textDecimal("reqDamage");
    myStats.range = dic.textDecimal("reqRange");
    myStats.zoomValue = dic.textInteger("reqZoom");
    myStats.clipSize = dic.textInteger("reqClip");
}

}  // namespace rg
