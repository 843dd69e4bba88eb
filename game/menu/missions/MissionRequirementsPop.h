// MissionRequirementsPop: the requirements pop-up (the navigator's missionRecPop), opened by the
// missions window's start control when the equipped rifle falls short of what the mission asks:
// the same six cells as the window, and four controls — start anyway, go to the arsenal, go to
// the upgrades with the mission's requirements beside them, cancel.
// It closes itself whenever the upgrades window is the current one.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/menu/common/RequirementsCell.h"

namespace rg {

class WeaponState;
struct LevelModel;

class MissionRequirementsPop : public Component {
  public:
    std::array<Ref<RequirementsCell>, 6> requirementsCells;  // set in the scene, in kRequiredStats order

    // The same texts and marks as the window's own cells; keeps no flag.
    void initYourCells(const LevelModel& currentModel, const WeaponState& currentWeapon);
    void setAllCellsActive();

    // --- Controls
    // Hides the pop-up, then the navigator starts the mission (energy tested and spent there).
    void startButtonPressed();
    // Hides the pop-up, then the navigator opens the arsenal, and the upgrade showcase is told
    // (it takes the camera only in the upgrades window).
    void arsenalButtonPressed();
    // Hides the pop-up, then the navigator opens the upgrades window with the requirements panel
    // of the selected mission, which ticks each requirement off as upgrades are bought.
    void upgradesButtonPressed();
    void cancelButtonPressed();  // hides the pop-up

    void update() override;
};

}  // namespace rg
