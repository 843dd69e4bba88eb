/*
 * Fills the requirements pop-up and passes its controls on to the navigator. The missions window
 * calls initYourCells when it shows a mission, so the cells are ready before the pop-up is opened.
 * The controls hide the pop-up first and then act, so it does not stay over the window they lead
 * to.
 */
#include "game/menu/missions/MissionRequirementsPop.h"

#include "engine/core/GameObject.h"
#include "game/data/LevelModel.h"
#include "game/data/WeaponState.h"
#include "game/menu/arsenal/UpgradeShowcase.h"
#include "game/menu/shell/MainMenuUINavigator.h"

namespace rg {

void MissionRequirementsPop::initYourCells(const LevelModel& currentModel, const WeaponState& currentWeapon) {
    setAllCellsActive();
    fillRequirementCells(requirementsCells, currentModel, currentWeapon.currentWeaponStats);
}

void MissionRequirementsPop::setAllCellsActive() {
    showRequirementCells(requirementsCells);
}

void MissionRequirementsPop::startButtonPressed() {
    gameObject().setActive(false);
    if (MainMenuUINavigator* nav = MainMenuUINavigator::Instance(gameObject().engine()))
        nav->startButtonPressedFromRecPop();
}

void MissionRequirementsPop::arsenalButtonPressed() {
    gameObject().setActive(false);
    if (MainMenuUINavigator* nav = MainMenuUINavigator::Instance(gameObject().engine()))
        nav->arsenalButtonPressed();
    // Told only after the navigator has been asked for the arsenal, as what the showcase does
    // depends on the current window.
    if (UpgradeShowcase* showcase = UpgradeShowcase::Instance(gameObject().engine()))
        showcase->EnteringThisMenu();
}

void MissionRequirementsPop::upgradesButtonPressed() {
    gameObject().setActive(false);
    if (MainMenuUINavigator* nav = MainMenuUINavigator::Instance(gameObject().engine()))
        nav->weaponUpgradesButtonPressed(true);
}

void MissionRequirementsPop::cancelButtonPressed() {
    gameObject().setActive(false);
}

void MissionRequirementsPop::update() {
    // Polled, so the pop-up closes whichever way the upgrades window was reached.
    const MainMenuUINavigator* nav = MainMenuUINavigator::Instance(gameObject().engine());
    if (nav && nav->currentWindowName() == MainMenuUINavigator::kStatusUpgrades)
        gameObject().setActive(false);
}

}  // namespace rg
