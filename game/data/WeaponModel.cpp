#include "game/data/WeaponModel.h"

#include <algorithm>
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

bool isStepNameOf(std::string_view name, std::string_view code) {
    if (name.size() <= code.size() || name.substr(0, code.size()) != code) return false;
    const auto number = name.substr(code.size());
    return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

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
    price = dic.optionalInteger("price", 0);
    goldPrice = dic.optionalInteger("priceGold", 0);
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
    return static_cast<int32_t>(
        std::count_if(upgradesHashTable.begin(), upgradesHashTable.end(),
                      [&](const auto& entry) { return isStepNameOf(entry.first, *code); }));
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
