// SpendingPlan: what the autoplay player buys next with its money, and why — a plain function of
// a plain picture of the shop, so that the rules can be read and checked on their own. The
// player's hands then carry the purchase out through the menus (ShopPlay).
//
// The rules, first that applies:
//   1. an owned rifle that hits harder than the equipped one, both fully upgraded, is equipped;
//   2. while the next mission asks for more than the equipped rifle has, the cheapest upgrade
//      step of the equipped rifle that brings an unmet statistic nearer is bought, or saved for;
//   once driving missions are open (a vehicle only matters there):
//   3. the equipped vehicle is repaired when its health is below kLowVehicleHealth and the money
//      covers the repair;
//   4. an owned vehicle sturdier than the equipped one is equipped;
//   5. the sturdiest vehicle sturdier than the equipped one that the money covers is bought, then
//      equipped (never saved for: the rifle comes first);
//   6. otherwise the best damage for the money, among the equipped rifle's next steps and the
//      rifles it does not own that hit harder fully upgraded (their damage then, over their price
//      and their damage steps' price): a step is bought when it is affordable; a rifle when the
//      money covers it and the steps the next mission would ask of it; else it is saved for.
// Only money is spent: gold is kept for energy.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/UpgradeType.h"
#include "game/data/WeaponStats.h"

namespace rg {

// One upgrade step: its money price (0 when it is not sold for money) and what it adds.
struct ShopStep {
    std::int32_t price = 0;
    WeaponStats gain;
};

// A rifle as the arsenal shows it.
struct ShopRifle {
    std::string key;
    std::int32_t price = 0;  // money; 0 when it is not sold for money
    bool owned = false;
    WeaponStats base;
    std::array<std::vector<ShopStep>, 6> steps;  // by UpgradeType index, in step order
    std::array<std::int32_t, 6> levels{};        // steps bought, by UpgradeType index

    // The base statistics with every bought step.
    WeaponStats current() const;
    // Its damage with every step of every type.
    float fullDamage() const;
    // The money all its steps that add damage cost.
    std::int64_t damageStepsCost() const;
};

// A vehicle as the garage shows it.
struct ShopVehicle {
    std::string key;
    std::int32_t price = 0;  // money; 0 when it is not sold for money
    std::int32_t durability = 0;
    bool owned = false;
};

struct ShopState {
    std::int64_t money = 0;
    std::string equipped;       // key of the equipped rifle
    WeaponStats required;       // what the next mission asks (0: not asked)
    std::vector<ShopRifle> rifles;  // in the arsenal's order

    std::string equippedVehicle;
    std::int32_t vehicleHealth = 100;  // the equipped vehicle's, 0..100
    bool drivingOpen = false;          // some region's driving missions may be played
    std::vector<ShopVehicle> vehicles;  // in the garage's order

    const ShopRifle* rifle(std::string_view key) const;
    const ShopVehicle* vehicle(std::string_view key) const;
};

// Below this health the equipped vehicle is taken to the repair shop.
inline constexpr std::int32_t kLowVehicleHealth = 50;

enum class SpendKind { Nothing, Upgrade, Rifle, Equip, Vehicle, EquipVehicle, Repair };

struct SpendDecision {
    SpendKind kind = SpendKind::Nothing;
    std::string rifle{};    // the rifle bought or equipped, or whose step is bought
    std::string vehicle{};  // the vehicle bought, equipped or repaired
    UpgradeType type = UpgradeType::Muzzle;
    std::int32_t level = 0;  // the step bought, from 1
    std::int32_t price = 0;
    std::string why;  // one sentence for the log
};

// The next purchase for `state` (Nothing, with the reason, when it should keep its money).
SpendDecision planSpending(const ShopState& state);

// Whether `stats` meet everything `required` asks (a 0 asks nothing).
bool meetsRequirements(const WeaponStats& stats, const WeaponStats& required);

}  // namespace rg
