/*
 * Turns a WeaponStats record into what a statistic's row shows: a number, a bar fill and a text.
 * Stored values pass through statValue first, where the float sums are tidied, so the bar and the
 * text work from the same number. formatStat then sets the decimals and the unit, and both
 * statText and statGainText end in it.
 */
#include "game/menu/arsenal/StatRows.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Culture.h"
#include "game/data/WeaponStats.h"

namespace rg {

float tidyStat(float value) {
    if (value == 0.0f || !std::isfinite(value)) return value;
    const double scale = std::pow(10.0, 5.0 - std::floor(std::log10(std::abs(static_cast<double>(value)))));
    return static_cast<float>(std::round(static_cast<double>(value) * scale) / scale);
}

float statValue(StatRow row, const WeaponStats& stats) {
    switch (row) {
        case StatRow::Damage:
            return tidyStat(stats.damage);
        case StatRow::Range:
            return tidyStat(stats.range);
        case StatRow::Stability:
            return tidyStat(stats.stability);
        case StatRow::Zoom:
            return static_cast<float>(stats.zoomValue);
        case StatRow::ClipSize:
            return static_cast<float>(stats.clipSize);
        case StatRow::ReloadTime:
            return tidyStat(stats.reloadTime);
    }
    return 0.0f;
}

float statFill(StatRow row, const WeaponStats& stats) {
    const float value = statValue(row, stats);
    float fill = 0.0f;
    switch (row) {
        case StatRow::Damage:
            fill = value / statScale::damage;
            break;
        case StatRow::Range:
            fill = value / statScale::range;
            break;
        case StatRow::Stability:
            fill = value / statScale::stability;
            break;
        case StatRow::Zoom:
            fill = value / statScale::zoom;
            break;
        case StatRow::ClipSize:
            fill = value / statScale::clipSize;
            break;
        case StatRow::ReloadTime:
            // A reload of 3.0 s gives 1.5 / 3.0 = 0.5; one of 1.2 s gives 1.25, which the clamp
            // below cuts to a full bar.
            fill = value > 0.0f ? statScale::reloadTime / value : 1.0f;
            break;
    }
    return std::clamp(fill, 0.0f, 1.0f);
}

const char* statName(StatRow row) {
    constexpr std::array<const char*, 6> kNames = {"Damage", "Range",     "Stability",
                                                   "Zoom",   "Clip size", "Reload time"};
    // Indexed by the enumerator's value, so the names must stay in StatRow's order.
    return kNames[static_cast<std::size_t>(row)];
}

const char* statUnit(StatRow row) {
    switch (row) {
        case StatRow::Range:
            return "m";
        case StatRow::Stability:
            return "%";
        case StatRow::Zoom:
            return "x";
        case StatRow::ReloadTime:
            return "s";
        case StatRow::Damage:
        case StatRow::ClipSize:
            break;
    }
    return "";
}

std::string formatStat(StatRow row, float value) {
    switch (row) {
        case StatRow::Stability:
            return formatFixed(value, 1) + statUnit(row);
        case StatRow::ReloadTime:
            return formatFixed(value, 2) + statUnit(row);
        case StatRow::Damage:
        case StatRow::Range:
        case StatRow::Zoom:
        case StatRow::ClipSize:
            break;
    }
    return formatNumber(value, 0) + statUnit(row);
}

std::string statText(StatRow row, const WeaponStats& stats) {
    return formatStat(row, statValue(row, stats));
}

std::string statGainText(StatRow row, const WeaponStats& present, const WeaponStats& upgraded) {
    // Subtracting two tidied floats brings noise back (3.15 less 3.2 is about -0.04999995), so the
    // difference is tidied again.
    return formatStat(row, tidyStat(statValue(row, upgraded) - statValue(row, present)));
}

}  // namespace rg
