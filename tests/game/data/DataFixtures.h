// DataFixtures: small property-list trees for the data tests, written as nested initialiser lists.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/plist/PlistValue.h"

namespace rg::testing {

using Entry = std::pair<const std::string, plist::Value>;

inline plist::TablePtr table(std::initializer_list<Entry> entries) {
    return std::make_shared<plist::Table>(entries);
}
inline plist::ListPtr list(std::initializer_list<plist::Value> values) {
    return std::make_shared<plist::List>(values);
}

// One upgrade step with a single statistic.
inline plist::Value step(const std::string& uniqueName, const std::string& stat, const std::string& amount) {
    return table({{"name", uniqueName + " step"},
                  {"uniqueName", uniqueName},
                  {"price", "100"},
                  {"stats", table({{stat, amount}})}});
}

// A rifle with base damage 100 whose muzzle steps bu1..bu3 add 10, 20 and 30 damage, and one
// scope step sc1 adding 2 zoom. The other lists are empty.
inline plist::TablePtr rifle(const std::string& gunKey) {
    return table(
        {{"fireRate", 1},
         {"damage", 100},
         {"clipSize", 5},
         {"name", gunKey + " rifle"},
         {"gunKey", gunKey},
         {"kickPower", 3},
         {"reloadTime", "2.5"},
         {"stability", "40"},
         {"range", "900.5"},
         {"maxZoom", 4},
         {"price", 1000},
         {"Upgrades", table({{"AmmoUpgrade", list({})},
                             {"ClipUpgrade", list({})},
                             {"SilencerUpgrade", list({})},
                             {"StockUpgrade", list({})},
                             {"BarrelUpgrade", list({step("bu1", "damage", "10"), step("bu2", "damage", "20"),
                                                     step("bu3", "damage", "30")})},
                             {"ScopeUpgrades", list({step("sc1", "zoom", "2")})},
                             {"NightVisionUpgrade", list({})},
                             {"PistolGrip", list({})}})}});
}

inline plist::TablePtr car(const std::string& carKey) {
    return table({{"name", carKey},
                  {"carKey", carKey},
                  {"price", 5000},
                  {"durability", 50},
                  {"speed", 60},
                  {"steering", 70},
                  {"acceleration", 80}});
}

inline plist::TablePtr mission(const std::string& type) {
    return table({{"levelKey", type},
                  {"levelName", "Raptor Run"},
                  {"levelMessage", "Keep the raptors off the wagons."},
                  {"energy", 2},
                  {"levelMoneyReward", "500"},
                  {"levelXpReward", "50"},
                  {"headShotReward", 25},
                  {"isUpgradeMandatory", false},
                  {"isNightMission", true},
                  {"reqStability", "30.5"},
                  {"reqReloadTime", "3"},
                  {"reqDamage", "90"},
                  {"reqRange", "800"},
                  {"reqZoom", "2"},
                  {"reqClip", "4"}});
}

// A region table listing `standard` standard missions and `boss` boss missions.
inline plist::Value region(int standard, int boss) {
    plist::ListPtr standards = list({});
    for (int i = 0; i < standard; ++i) standards->push_back(mission("standard"));
    plist::ListPtr bosses = list({});
    for (int i = 0; i < boss; ++i) bosses->push_back(mission("boss"));
    if (boss == 0) return table({{"standard", standards}});
    return table({{"standard", standards}, {"boss", bosses}, {"openAfterStandard", table({{"boss", 1}})}});
}

// One wave of dinosaurs.
inline plist::Value wave(int raptors, int triceratops = 0, int rexes = 0) {
    return table({{"raptors", raptors}, {"triceratops", triceratops}, {"rexes", rexes}});
}

// A wave plan from mission `fromMission` on.
inline plist::Value wavePlan(int fromMission, int poachers, std::initializer_list<plist::Value> waves) {
    return table({{"fromMission", fromMission},
                  {"poachers", poachers},
                  {"raptorHealth", 100},
                  {"rexHealth", 1000},
                  {"spawnSeconds", "2.5"},
                  {"triceratopsHealth", 320},
                  {"waves", std::make_shared<plist::List>(waves)}});
}

// Standard missions: from 1, one poacher and a wave of 3 raptors; from 3, two poachers and waves
// of 2 raptors with a triceratops, then 4 raptors with a rex. Boss missions: a lone rex.
inline plist::TablePtr wavePlans() {
    return table(
        {{"standard", list({wavePlan(1, 1, {wave(3)}), wavePlan(3, 2, {wave(2, 1), wave(4, 0, 1)})})},
         {"boss", list({wavePlan(1, 0, {wave(0, 0, 1)})})}});
}

// A whole static-data root: two vehicles, one rifle ("M24"), two regions of 3 standard + 1 boss,
// and their wave plans.
inline plist::TablePtr staticRoot() {
    return table({{"Cars", table({{"allCars", list({car("sedan"), car("taxi")})}})},
                  {"Weapons", table({{"allWeapons", list({rifle("M24")})}})},
                  {"Levels", table({{"allLevels", list({region(3, 1), region(3, 1)})}})},
                  {"Waves", wavePlans()},
                  {"Player", table({})}});
}

// The record of region `region` (0-based) of a static-data root.
inline plist::Table& missionRegion(plist::Table& root, std::size_t region) {
    return *root.at("Levels").table()->at("allLevels").list()->at(region).table();
}

// One mission record of a static-data root: `type` list `index` of region `region` (0-based).
inline plist::Table& missionRecord(plist::Table& root, std::size_t region, const std::string& type,
                                   std::size_t index) {
    return *missionRegion(root, region).at(type).list()->at(index).table();
}

// A mission progress table.
inline plist::Value progress(bool lock, const std::string& number) {
    return table({{"lock", lock}, {"number", number}});
}

// A complete saved state: region 1 lists "standard" (unlocked, number 1) and "boss" (locked).
inline plist::TablePtr gameStateRoot() {
    return table(
        {{"gold", 25},
         {"money", 1500},
         {"xp", 0},
         {"energy", 10},
         {"energyTimer", "0"},
         {"powerups", table({{"spotter", 2}})},
         {"equippedGun", "M24"},
         {"equippedCar", "sedan"},
         {"isBought", table({{"M24", "M24"}, {"sedan", "sedan"}})},
         {"carHealths", table({{"sedan", 80}})},
         {"upgradedWeapons", table({})},
         {"levelStatus",
          list({table({}), table({{"standard", progress(false, "1")}, {"boss", progress(true, "1")}})})}});
}

}  // namespace rg::testing
