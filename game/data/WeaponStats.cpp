#include "game/data/WeaponStats.h"

namespace rg {

WeaponStats::WeaponStats(int32_t all)
    : damage(static_cast<float>(all)),
      zoomValue(all),
      fireRate(static_cast<float>(all)),
      clipSize(all),
      silencerValue(static_cast<float>(all)),
      reloadTime(static_cast<float>(all)),
      stability(static_cast<float>(all)),
      range(static_cast<float>(all)),
      kickPower(static_cast<float>(all)) {}

WeaponStats& WeaponStats::operator+=(const WeaponStats& other) {
    damage += other.damage;
    zoomValue += other.zoomValue;
    fireRate += other.fireRate;
    clipSize += other.clipSize;
    silencerValue += other.silencerValue;
    reloadTime += other.reloadTime;
    stability += other.stability;
    range += other.range;
    kickPower += other.kickPower;
    return *this;
}

}  // namespace rg
