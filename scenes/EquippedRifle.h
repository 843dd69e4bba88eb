// EquippedRifle: the rifle the player carries into a scene, as the character kit's RifleSpec.
#pragma once

#include "game/data/WeaponStats.h"
#include "kits/character/RifleSpec.h"

namespace rg {

// A head hit counts this many body hits: no rifle statistic says otherwise.
inline constexpr float kHeadShotMultiplier = 2.0f;

// The rifle's statistics as the gun uses them: damage, range, clip, reload time, fire rate, zoom,
// stability and kick as they are; the head multiplier above.
RifleSpec rifleSpecFrom(const WeaponStats& stats);

// The equipped rifle with its upgrades when the game's data is loaded; in a scene started on its
// own, the first rifle of the shipped static data, bare. When neither can be read (logged), the
// kit's default rifle.
RifleSpec equippedRifleSpec();

}  // namespace rg
