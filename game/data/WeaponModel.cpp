#include "game/data/WeaponModel.h"

#include "game/data/AmountRange.h"

#include <array>

#include "engine/core/Log.h"

namespace rg {

namespace {

// The eight lists of "Upgrades", read in this order into one table. Which list a step comes from
// means nothing: a step is found only by its unique name.
constexpr std::array<std::string_view, 8> kUpgradeLists = {
    "AmmoUpgrade",   "ClipUpgrade",   "SilencerUpgrade",    "StockUpgrade",
    "BarrelUpgrade", "ScopeUpgrades", "NightVisionUpgrade", "PistolGrip",
};

}  // namespace

void WeaponModel::initWithDic(const RecordReader& dic) {
    modelWeaponStats = WeaponStats(0);
    modelWeaponStats.fireRate = static_cast<float>(dic.integer("fireRate"));
    modelWeaponStats.damage = static_cast<float>(dic.integer("damage"));
    modelWeaponStats.clipSize = dic.integer("clipSize");
    nameOfGun = dic.text("name");
    gunKey = dic.text("gunKey");
    modelWeaponStats.kickPower = static_cast<float>(dic.integer("kickPower"));
    modelWeaponStats.reloadTime = dic.textDecimal("reloadTime");
    modelWeaponStats.stability = dic.textDecimal("stability");
    modelWeaponStats.range = dic.textDecimal("range");
    modelWeaponStats.zoomValue = dic.integer("maxZoom");
    price = amountWithin(dic, "price", dic.optionalInteger("price", 0), 0, kLargestAmount);
    goldPrice = amountWithin(dic, "priceGold", dic.optionalInteger("priceGold", 0), 0, kLargestAmount);
    const RecordReader upgrades = dic.nested(dic.table("Upgrades"), "Upgrades");
    for (const auto listKey : kUpgradeLists) parseUpgradeList(upgrades, listKey);
}

void WeaponModel::parseUpgradeList(const RecordReader& upgrades, std::string_view listKey) {
    const plist::ListPtr steps = upgrades.list(listKey);
    for (std::size_t i = 0; i < steps->size(); ++i) {
        const RecordReader dic = upgrades.element(*steps, i, listKey, "uniqueName");
        GenericUpgradeModel step;
        step.initWithHashTable(dic);
        if (upgradesHashTable.contains(step.key)) {
            dic.fail("uniqueName", "a second upgrade step named \"" + step.key + "\" in this rifle");
        }
        std::string key = step.key;
        upgradesHashTable.emplace(std::move(key), std::move(step));
    }
}

int32_t WeaponModel::howManyUpgradesOfThisType(UpgradeType type) const {
    const auto code = upgradeCode(type);
    if (!code) return 0;
    // Steps are bought in order, so the count stops at the first number the rifle lacks: every
    // step it counts is one getUpgradeModelForKey finds ("su0", "su01" or a lone "su2" are none).
    int32_t count = 0;
    while (upgradesHashTable.contains(std::string(*code) + std::to_string(count + 1))) ++count;
    return count;
}

bool WeaponModel::isUpgradeValid(UpgradeType type, int32_t stepNumber) const {
    return howManyUpgradesOfThisType(type) >= stepNumber;
}

const GenericUpgradeModel* WeaponModel::getUpgradeModelForKey(UpgradeType type, int32_t stepNumber) const {
    if (const auto code = upgradeCode(type)) {
        const auto found = upgradesHashTable.find(std::string(*code) + std::to_string(stepNumber));
        if (found != upgradesHashTable.end()) return &found->second;
    }
    log::error("A Generic Model for an upgrade was not found  {}{}", upgradeTypeName(type), stepNumber);
    return nullptr;
}

}  // namespace rg
