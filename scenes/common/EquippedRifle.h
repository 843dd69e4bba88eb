// EquippedRifle: the rifle the player carries into a scene — its key, its bought upgrade levels
// and, as the character kit's RifleSpec, its statistics.
#pragma once

#include <string>

#include "game/data/WeaponStats.h"
#include "game/data/WeaponUpgradeStatus.h"
#include "kits/character/RifleSpec.h"

namespace rg {

// A head hit counts this many body hits: no rifle statistic says otherwise.
inline constexpr float kHeadShotMultiplier = 2.0f;

struct EquippedRifle {
    std::string key;             // empty when no rifle could be read
    WeaponUpgradeStatus levels;  // as bought; all 0 for a bare rifle
    RifleSpec spec;
};

// The rifle's statistics as the gun uses them: damage, range, clip, reload time, fire rate, zoom,
// stability and kick as they are; the head multiplier above.
RifleSpec rifleSpecFrom(const WeaponStats& stats);

// The equipped rifle with its upgrades when the game's data is loaded; in a scene started on its
// own, the first rifle of the shipped static data, bare. When neither can be read (logged), the
// kit's default rifle with no key.
EquippedRifle equippedRifle();
RifleSpec equippedRifleSpec();  // equippedRifle().spec

}  // namespace rg
