// WeaponUpgradeStatus: one rifle's upgrade levels, as bought.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/data/UpgradeType.h"

namespace rg {

// Each field is the number of steps bought for that slot; 0 means none.
struct WeaponUpgradeStatus {
    int32_t nightVision = 0;      // "nv": stored only, never bought
    int32_t ammoUpgrade = 0;      // "au"
    int32_t clipUpgrade = 0;      // "cu"
    int32_t silencerUpgrade = 0;  // "sp": stored only, never bought
    int32_t pistolUpgrade = 0;    // "pu"
    int32_t stockUpgrade = 0;     // "su"
    int32_t barrelUpgrade = 0;    // "bu"
    int32_t scopeUpgrade = 0;     // "sc"

    // The slot a code names (all eight codes), or null for any other text.
    int32_t* slotForCode(std::string_view code);
    const int32_t* slotForCode(std::string_view code) const;
    // The slot of a type, or null for a value outside the six.
    int32_t* slotFor(UpgradeType type);
    const int32_t* slotFor(UpgradeType type) const;

    bool operator==(const WeaponUpgradeStatus&) const = default;
};

}  // namespace rg
