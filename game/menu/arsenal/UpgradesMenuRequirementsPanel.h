// UpgradesMenuRequirementsPanel: in the upgrades window, what the selected mission asks of the
// rifle against what the equipped rifle has, one row per statistic the mission asks for. It shows
// only while some requirement is not met.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameObject;
class RequirementsCell;
class WeaponState;
struct LevelModel;

class UpgradesMenuRequirementsPanel : public Component {
  public:
    // --- Set in the scene
    // Damage, range, stability, reload time, zoom, clip size.
    std::array<Ref<RequirementsCell>, 6> requirementsCells;
    Ref<GameObject> bgImage;

    // Judges the selected mission against the equipped rifle: shown with its rows when some
    // requirement is not met, hidden when all are (or there is no mission or rifle).
    void Init();
    void unInit();  // hidden
    // A rifle bought an upgrade while the panel is up: the rows are judged again and the panel
    // stays, so the requirement just met shows its tick (the last one too).
    void refresh();
    // Fills the rows the mission asks for and hides the others; true when every one is met.
    bool initYourCells(const LevelModel& level, const WeaponState& weapon);

    std::string describe() const override;

  private:
    void show(bool shown);
};

}  // namespace rg
