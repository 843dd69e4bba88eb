/*
 * Gives each mission statistic its comparable value, number format, unit and name, so callers can
 * treat the six alike. Value and format belong together: changing the scale of one means changing
 * the other.
 */
#include "game/menu/common/MissionRequirement.h"

namespace rg {

float requiredStatValue(const WeaponStats& stats, RequiredStat stat) {
    switch (stat) {
        case RequiredStat::Damage:
            return stats.damage;
        case RequiredStat::Range:
            return stats.range;
        case RequiredStat::Stability:
            // Stability is held in percent, but the "P1" format below multiplies by 100 itself: 85
            // becomes 0.85 here and is written as 85.0 percent.
            return stats.stability / 100.0f;
        case RequiredStat::ReloadTime:
            return stats.reloadTime;
        case RequiredStat::Zoom:
            return static_cast<float>(stats.zoomValue);
        case RequiredStat::ClipSize:
            return static_cast<float>(stats.clipSize);
    }
    return 0.0f;
}

// Zero means the mission does not ask for the statistic. The two whole-number fields are tested as
// they are, the others through their converted value.
bool isRequired(const WeaponStats& required, RequiredStat stat) {
    switch (stat) {
        case RequiredStat::Zoom:
            return required.zoomValue != 0;
        case RequiredStat::ClipSize:
            return required.clipSize != 0;
        default:
            return requiredStatValue(required, stat) != 0.0f;
    }
}

std::string_view requiredStatFormat(RequiredStat stat) {
    switch (stat) {
        case RequiredStat::Stability:
            return "P1";
        case RequiredStat::ReloadTime:
            return "F2";
        // The remaining statistics are written without decimals.
        default:
            return "N0";
    }
}

std::string_view requiredStatUnit(RequiredStat stat) {
    switch (stat) {
        case RequiredStat::Range:
            return "m";
        case RequiredStat::ReloadTime:
            return "s";
        case RequiredStat::Zoom:
            return "x";
        default:
            return "";
    }
}

std::string_view requiredStatName(RequiredStat stat) {
    switch (stat) {
        case RequiredStat::Damage:
            return "Damage";
        case RequiredStat::Range:
            return "Range";
        case RequiredStat::Stability:
            return "Stability";
        case RequiredStat::ReloadTime:
            return "Reload";
        case RequiredStat::Zoom:
            return "Zoom";
        case RequiredStat::ClipSize:
            return "Clip";
    }
    // Reached only with a value outside the enumeration.
    return "";
}

}  // namespace rg
