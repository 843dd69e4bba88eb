// RequirementCheck: whether a rifle's statistic meets what a mission asks of it — the one rule
// every requirements display of the menus uses.
#pragma once

namespace rg {

// The statistics a mission may ask for, in the order the requirement cells show them.
enum class RequiredStat { Damage = 0, Range = 1, Stability = 2, ReloadTime = 3, Zoom = 4, ClipSize = 5 };

// At least the asked value (equal counts as met); for reload time, where quicker is better, at
// most the asked value.
bool isRequirementMet(RequiredStat stat, float required, float current);

}  // namespace rg
