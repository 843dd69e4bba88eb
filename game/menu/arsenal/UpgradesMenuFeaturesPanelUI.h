// UpgradesMenuFeaturesPanelUI: the statistics of the equipped rifle in the upgrades window, and
// for the selected upgrade type what its next level adds to the statistics that type changes:
//   Muzzle: damage, range         Ammo: damage, reload time    Body: damage, range, stability
//   Grip: stability, reload time  Scope: zoom                  Clip: clip size, reload time
// A quicker reload is a negative gain. Only the selected type's gains are shown, and only those
// that change the value as written: without a next level, or for a step that adds nothing to a
// statistic, that row shows no gain and its bar behind sits under the present one.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/UpgradeType.h"
#include "game/data/WeaponStats.h"

namespace rg {

class Text;
class UpgradesMenuUICell;

class UpgradesMenuFeaturesPanelUI : public Component {
  public:
    static constexpr float tweenDuration = 0.5f;  // seconds a bar takes to its new fill

    // --- Set in the scene
    Ref<Text> nameOfGun;
    std::array<Ref<UpgradesMenuUICell>, 6> cells;  // rows in StatRow order

    // The present statistics of the equipped rifle.
    void initOriginalValues();
    // The gains of the next level of `type` (by index for the type buttons: Muzzle 0 .. Clip 5).
    void ChangeUpgradeValues(UpgradeType type);
    void ChangeUpgradeValues(std::int32_t number) { ChangeUpgradeValues(static_cast<UpgradeType>(number)); }
    // Shows the gains of `type` from the statistics last computed for it.
    void initUpgradedValues(UpgradeType type);

    // Each showing reads the equipped rifle afresh (another may have been equipped since) and
    // starts on the Muzzle type, as the window does.
    void onEnable() override;
    std::string describe() const override;

  private:
    WeaponStats upgradedStats;  // the equipped rifle with one more level of the type last shown
    UpgradeType shownType_ = UpgradeType::Muzzle;
};

}  // namespace rg
