/*
 * Picks the direction of one inclusive comparison: asked 2.5, having 2.0 is met for ReloadTime but
 * not for Damage.
 */
#include "game/data/RequirementCheck.h"

namespace rg {

bool isRequirementMet(RequiredStat stat, float required, float current) {
    if (stat == RequiredStat::ReloadTime) return current <= required;
    return required <= current;
}

}  // namespace rg
