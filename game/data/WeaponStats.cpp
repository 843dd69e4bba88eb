#include "game/data/WeaponStats.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace rg {

namespace {

// A rifle and its steps come from the data, which may hold any 32-bit clip or zoom: a sum past
// the limits stays at the limit rather than wrapping round to a negative clip.
int32_t saturatingSum(int32_t a, int32_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                         std::numeric_limits<int32_t>::max()));
}

}  // namespace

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
    zoomValue = saturatingSum(zoomValue, other.zoomValue);
    fireRate += other.fireRate;
    clipSize = saturatingSum(clipSize, other.clipSize);
    silencerValue += other.silencerValue;
    reloadTime += other.reloadTime;
    stability += other.stability;
    range += other.range;
    kickPower += other.kickPower;
    return *this;
}

}  // namespace rg
