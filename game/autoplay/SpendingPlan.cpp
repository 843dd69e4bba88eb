#include "game/autoplay/SpendingPlan.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "game/menu/common/MissionRequirement.h"
#include "game/menu/garage/VehicleRpairMenu.h"

namespace rg {

namespace {

struct StepChoice {
    UpgradeType type = UpgradeType::Muzzle;
    std::int32_t level = 0;  // from 1
    std::int32_t price = 0;
};

const ShopStep* nextStep(const ShopRifle& rifle, std::size_t type) {
    const std::size_t bought = static_cast<std::size_t>(rifle.levels[type]);
    if (bought >= rifle.steps[type].size()) return nullptr;
    const ShopStep& step = rifle.steps[type][bought];
    return step.price > 0 ? &step : nullptr;
}

// Whether `gain` moves an unmet statistic of `stats` towards `required`.
bool helps(const WeaponStats& stats, const WeaponStats& required, const WeaponStats& gain) {
    for (RequiredStat stat : kRequiredStats) {
        if (!isRequired(required, stat)) continue;
        if (isRequirementMet(stat, requiredStatValue(required, stat), requiredStatValue(stats, stat))) continue;
        const float change = requiredStatValue(gain, stat);
        if (stat == RequiredStat::ReloadTime ? change < 0.0f : change > 0.0f) return true;
    }
    return false;
}

// The cheapest next step of `rifle` that brings an unmet requirement nearer; none when all are
// met or no step helps.
std::optional<StepChoice> cheapestNeededStep(const ShopRifle& rifle, const WeaponStats& required) {
    const WeaponStats stats = rifle.current();
    if (meetsRequirements(stats, required)) return std::nullopt;
    std::optional<StepChoice> best;
    for (std::size_t type = 0; type < rifle.steps.size(); ++type) {
        const ShopStep* step = nextStep(rifle, type);
        if (!step || !helps(stats, required, step->gain)) continue;
        if (!best || step->price < best->price)
            best = StepChoice{kAllUpgradeTypes[type], rifle.levels[type] + 1, step->price};
    }
    return best;
}

// The money the steps would cost that the next mission asks of `rifle`, bought cheapest first.
std::int64_t neededStepsCost(ShopRifle rifle, const WeaponStats& required) {
    std::int64_t cost = 0;
    while (const std::optional<StepChoice> step = cheapestNeededStep(rifle, required)) {
        cost += step->price;
        ++rifle.levels[static_cast<std::size_t>(step->type)];
    }
    return cost;
}

// Keeping the money, for `why`.
SpendDecision keep(std::string why) {
    SpendDecision decision;
    decision.why = std::move(why);
    return decision;
}

std::string stepName(const std::string& rifle, UpgradeType type, std::int32_t level) {
    return fmt::format("{}'s {} step {}", rifle, upgradeTypeName(type), level);
}

std::int32_t durabilityOf(const ShopState& state, std::string_view key) {
    const ShopVehicle* vehicle = state.vehicle(key);
    return vehicle ? vehicle->durability : 0;
}

// Rules 3 to 5: the vehicle's repair, an owned sturdier vehicle, a sturdier one bought. None
// before driving missions open, and none that the money does not cover.
std::optional<SpendDecision> planVehicle(const ShopState& state) {
    if (!state.drivingOpen) return std::nullopt;
    const std::int32_t repair = VehicleRpairMenu::repairCost(state.vehicleHealth);
    if (state.vehicleHealth < kLowVehicleHealth && repair <= state.money) {
        return SpendDecision{
            .kind = SpendKind::Repair,
            .vehicle = state.equippedVehicle,
            .price = repair,
            .why = fmt::format("the {}'s health is down to {} (below {}); a repair costs {}", state.equippedVehicle,
                               state.vehicleHealth, kLowVehicleHealth, repair)};
    }
    const std::int32_t durability = durabilityOf(state, state.equippedVehicle);
    const ShopVehicle* owned = nullptr;
    const ShopVehicle* affordable = nullptr;
    for (const ShopVehicle& vehicle : state.vehicles) {
        if (vehicle.durability <= durability) continue;
        if (vehicle.owned && (!owned || vehicle.durability > owned->durability)) owned = &vehicle;
        if (!vehicle.owned && vehicle.price > 0 && vehicle.price <= state.money &&
            (!affordable || vehicle.durability > affordable->durability))
            affordable = &vehicle;
    }
    if (owned) {
        return SpendDecision{.kind = SpendKind::EquipVehicle,
                             .vehicle = owned->key,
                             .why = fmt::format("driving missions are open and it owns the {} (durability {} "
                                                "against the {}'s {})",
                                                owned->key, owned->durability, state.equippedVehicle, durability)};
    }
    if (affordable) {
        return SpendDecision{.kind = SpendKind::Vehicle,
                             .vehicle = affordable->key,
                             .price = affordable->price,
                             .why = fmt::format("driving missions are open; the {} (durability {} against the {}'s "
                                                "{}) is the sturdiest the money ({}) covers",
                                                affordable->key, affordable->durability, state.equippedVehicle,
                                                durability, state.money)};
    }
    return std::nullopt;
}

}  // namespace

WeaponStats ShopRifle::current() const {
    WeaponStats stats = base;
    for (std::size_t type = 0; type < steps.size(); ++type) {
        const std::size_t bought = std::min(static_cast<std::size_t>(std::max(levels[type], 0)), steps[type].size());
        for (std::size_t i = 0; i < bought; ++i) stats += steps[type][i].gain;
    }
    return stats;
}

float ShopRifle::fullDamage() const {
    float damage = base.damage;
    for (const std::vector<ShopStep>& type : steps)
        for (const ShopStep& step : type) damage += step.gain.damage;
    return damage;
}

std::int64_t ShopRifle::damageStepsCost() const {
    std::int64_t cost = 0;
    for (const std::vector<ShopStep>& type : steps)
        for (const ShopStep& step : type)
            if (step.gain.damage > 0.0f) cost += step.price;
    return cost;
}

const ShopRifle* ShopState::rifle(std::string_view key) const {
    for (const ShopRifle& candidate : rifles)
        if (candidate.key == key) return &candidate;
    return nullptr;
}

const ShopVehicle* ShopState::vehicle(std::string_view key) const {
    for (const ShopVehicle& candidate : vehicles)
        if (candidate.key == key) return &candidate;
    return nullptr;
}

bool meetsRequirements(const WeaponStats& stats, const WeaponStats& required) {
    for (RequiredStat stat : kRequiredStats) {
        if (isRequired(required, stat) &&
            !isRequirementMet(stat, requiredStatValue(required, stat), requiredStatValue(stats, stat)))
            return false;
    }
    return true;
}

SpendDecision planSpending(const ShopState& state) {
    const ShopRifle* equipped = state.rifle(state.equipped);
    if (!equipped) return keep(fmt::format("the equipped rifle \"{}\" is not in the arsenal", state.equipped));
    const WeaponStats stats = equipped->current();

    // 1. An owned rifle that hits harder, once upgraded.
    const ShopRifle* harder = nullptr;
    for (const ShopRifle& rifle : state.rifles) {
        if (rifle.owned && rifle.fullDamage() > (harder ? harder->fullDamage() : equipped->fullDamage())) harder = &rifle;
    }
    if (harder) {
        return {.kind = SpendKind::Equip,
                .rifle = harder->key,
                .why = fmt::format("it owns the {}, damage {:g} fully upgraded against the {}'s {:g}", harder->key,
                                   harder->fullDamage(), equipped->key, equipped->fullDamage())};
    }

    // 2. What the next mission asks.
    if (!meetsRequirements(stats, state.required)) {
        if (const std::optional<StepChoice> step = cheapestNeededStep(*equipped, state.required)) {
            const std::string name = stepName(equipped->key, step->type, step->level);
            if (state.money < step->price) {
                return keep(fmt::format("saving for the {} ({} money, it has {}): the next mission asks for more",
                                        name, step->price, state.money));
            }
            return {.kind = SpendKind::Upgrade,
                    .rifle = equipped->key,
                    .type = step->type,
                    .level = step->level,
                    .price = step->price,
                    .why = fmt::format("the next mission asks for more than the {} has; the {} is the cheapest "
                                       "step towards it",
                                       equipped->key, name)};
        }
    }

    // 3 to 5. The vehicle, once it matters.
    if (std::optional<SpendDecision> vehicle = planVehicle(state)) return *std::move(vehicle);

    // 6. The best damage for the money.
    SpendDecision best;
    double bestValue = 0.0;
    std::int64_t bestNeeds = 0;
    for (std::size_t type = 0; type < equipped->steps.size(); ++type) {
        const ShopStep* step = nextStep(*equipped, type);
        if (!step || step->gain.damage <= 0.0f) continue;
        const double value = step->gain.damage / static_cast<double>(step->price);
        if (value <= bestValue) continue;
        bestValue = value;
        bestNeeds = step->price;
        best = {.kind = SpendKind::Upgrade,
                .rifle = equipped->key,
                .type = kAllUpgradeTypes[type],
                .level = equipped->levels[type] + 1,
                .price = step->price,
                .why = fmt::format("the {} gives the most damage for the money ({:g} for {})",
                                   stepName(equipped->key, kAllUpgradeTypes[type], equipped->levels[type] + 1),
                                   step->gain.damage, step->price)};
    }
    for (const ShopRifle& rifle : state.rifles) {
        if (rifle.owned || rifle.price <= 0 || rifle.fullDamage() <= equipped->fullDamage()) continue;
        const double value =
            (rifle.fullDamage() - stats.damage) / static_cast<double>(rifle.price + rifle.damageStepsCost());
        if (value <= bestValue) continue;
        bestValue = value;
        bestNeeds = rifle.price + neededStepsCost(rifle, state.required);
        best = {.kind = SpendKind::Rifle,
                .rifle = rifle.key,
                .price = rifle.price,
                .why = fmt::format("the {} (damage {:g} fully upgraded against {:g}) gives the most damage for the money, and "
                                   "{} money covers it and the steps the next mission asks of it ({})",
                                   rifle.key, rifle.fullDamage(), stats.damage, state.money, bestNeeds)};
    }
    if (best.kind == SpendKind::Nothing) return keep("nothing left that adds damage");
    if (state.money < bestNeeds) {
        const std::string item = best.kind == SpendKind::Rifle ? fmt::format("the {}", best.rifle)
                                                               : fmt::format("the {}", stepName(best.rifle, best.type, best.level));
        return keep(fmt::format("saving for {} ({} money with what it needs, it has {})", item, bestNeeds,
                                state.money));
    }
    return best;
}

}  // namespace rg
