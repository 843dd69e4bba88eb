// MissionRequirement: the six rifle statistics a mission may ask for, in the order every
// requirements panel lists them, with how each is read and shown; whether a rifle meets one is
// the one rule of RequirementCheck.h, which every requirements panel and the start sound go by.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/data/RequirementCheck.h"
#include "game/data/WeaponStats.h"

namespace rg {

// The cell order of every requirements panel.
inline constexpr std::array<RequiredStat, 6> kRequiredStats = {
    RequiredStat::Damage,     RequiredStat::Range, RequiredStat::Stability,
    RequiredStat::ReloadTime, RequiredStat::Zoom,  RequiredStat::ClipSize};

// --- Reading
// The value compared and shown: as stored, except stability, a percentage kept as a share of 1
// (75 reads 0.75); zoom and clip are whole numbers read as reals.
float requiredStatValue(const WeaponStats& stats, RequiredStat stat);
// Whether a mission asks for the statistic: its required value is not 0 (integer 0 for zoom and clip).
bool isRequired(const WeaponStats& required, RequiredStat stat);

// --- Showing
// "N0", "P1" (stability, a share) or "F2" (reload): the requirements read as the rifle's own
// statistics do in every window (StatRows' formatStat).
std::string_view requiredStatFormat(RequiredStat stat);
std::string_view requiredStatUnit(RequiredStat stat);  // "", "m" (range), "s" (reload) or "x" (zoom)
std::string_view requiredStatName(RequiredStat stat);  // "Damage", "Range", ... for the cell's caption

}  // namespace rg
