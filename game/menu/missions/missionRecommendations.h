// missionRecommendations: the requirement cells inside the missions window, and the one flag the
// rest of the menu reads — whether the equipped rifle meets everything the selected mission asks
// (the upgrades window shows its own requirements only while it does not; the start control plays
// its start sound only when it does).
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/menu/common/RequirementsCell.h"

namespace rg {

class WeaponState;
struct LevelModel;

class missionRecommendations : public Component {
  public:
    std::array<Ref<RequirementsCell>, 6> requirementsCells;  // set in the scene, in kRequiredStats order
    bool areRequirementsMet = true;

    // Shows the statistics `currentModel` asks for against `currentWeapon`'s, and decides
    // areRequirementsMet: true exactly when every asked statistic is met (also when none is).
    void initYourCells(const LevelModel& currentModel, const WeaponState& currentWeapon);
    // Shows all six cells and counts the requirements met until they are judged again.
    void setAllCellsActive();

    std::string describe() const override;
};

}  // namespace rg
