/*
 * Hands the cells to fillRequirementCells and keeps its verdict in areRequirementsMet; within
 * initYourCells the flag is briefly true, because setAllCellsActive sets it before the verdict
 * replaces it.
 */
#include "game/menu/missions/missionRecommendations.h"

#include "game/data/LevelModel.h"
#include "game/data/WeaponState.h"

namespace rg {

void missionRecommendations::initYourCells(const LevelModel& currentModel, const WeaponState& currentWeapon) {
    setAllCellsActive();
    areRequirementsMet =
        fillRequirementCells(requirementsCells, currentModel, currentWeapon.currentWeaponStats);
}

void missionRecommendations::setAllCellsActive() {
    showRequirementCells(requirementsCells);
    areRequirementsMet = true;
}

std::string missionRecommendations::describe() const {
    return std::string("areRequirementsMet=") + (areRequirementsMet ? "true" : "false");
}

}  // namespace rg
