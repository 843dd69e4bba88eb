/*
 * Shows the requirements panel when the equipped rifle falls short of the selected mission. Init
 * fills the rows and decides whether the panel is up, refresh fills them again without touching
 * that, and unInit hides it.
 */
#include "game/menu/arsenal/UpgradesMenuRequirementsPanel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/control/GlobalGameController.h"
#include "game/data/LevelModel.h"
#include "game/data/WeaponState.h"
#include "game/menu/common/RequirementsCell.h"

namespace rg {

void UpgradesMenuRequirementsPanel::Init() {
    const GlobalGameController& game = GlobalGameController::Instance(gameObject().engine());
    // A missing mission or rifle counts as all met, and the short circuit keeps the pointers from
    // being read in that case.
    const bool allMet = !game.selectedLevel || !game.equippedWeaponState ||
                        initYourCells(*game.selectedLevel, *game.equippedWeaponState);
    show(!allMet);
}

void UpgradesMenuRequirementsPanel::refresh() {
    const GlobalGameController& game = GlobalGameController::Instance(gameObject().engine());
    if (game.selectedLevel && game.equippedWeaponState)
        initYourCells(*game.selectedLevel, *game.equippedWeaponState);
}

void UpgradesMenuRequirementsPanel::unInit() {
    show(false);
}

void UpgradesMenuRequirementsPanel::show(bool shown) {
    gameObject().setActive(shown);
    // The background is switched separately from this object, so both have to change together; the
    // scene may leave it unset.
    if (GameObject* background = bgImage.get()) background->setActive(shown);
}

bool UpgradesMenuRequirementsPanel::initYourCells(const LevelModel& level, const WeaponState& weapon) {
    return fillRequirementCells(requirementsCells, level, weapon.currentWeaponStats);
}

std::string UpgradesMenuRequirementsPanel::describe() const {
    return fmt::format("shown={}", gameObject().activeSelf());
}

}  // namespace rg
