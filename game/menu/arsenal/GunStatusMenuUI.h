// GunStatusMenuUI: the status window's statistics of the equipped rifle — its display name and
// six bars with their values — written each time the window opens.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/WeaponState.h"

namespace rg {

class Image;
class Text;

class GunStatusMenuUI : public Component {
  public:
    // --- Set in the scene, in StatRow order
    std::array<Ref<Image>, 6> allSliders;
    std::array<Ref<Text>, 6> allTexts;
    Ref<Text> weaponName;

    void onEnable() override;
    std::string describe() const override;

  private:
    std::string equippedWeaponKey;
    WeaponState currentWeapon;
};

}  // namespace rg
