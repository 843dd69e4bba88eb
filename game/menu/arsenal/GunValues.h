// GunValues: holds one rifle's statistics with its bought upgrades, read when it first starts, and
// says when they are ready. The scene dump shows them, so a run can be checked for the statistics
// a rifle really has.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/data/WeaponState.h"

namespace rg {

class GunValues : public Component {
  public:
    WeaponState myModel;
    bool isWeaponReady = false;         // the statistics have been read
    std::function<void()> weaponReady;  // called once they are, when set
    std::string gunKey;                 // set in the scene

    void start() override;
    std::string describe() const override;

  private:
    void updateWeaponValues();
};

}  // namespace rg
