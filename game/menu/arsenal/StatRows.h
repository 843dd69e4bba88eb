// StatRows: the six rifle statistics the menus' panels show, in the panels' row order, with the
// scale of each statistic's bar and the texts the status and upgrades windows write.
//
// A rifle's statistics are float sums of its upgrade steps, so they carry rounding noise (a
// reload of 3.2 s less three steps of 0.05 s sums to 3.0500002): every value is shown to six
// significant digits, which is more than any statistic or step has.
#pragma once

#include <array>
#include <string>

namespace rg {

struct WeaponStats;

enum class StatRow { Damage = 0, Range = 1, Stability = 2, Zoom = 3, ClipSize = 4, ReloadTime = 5 };
inline constexpr std::array<StatRow, 6> kStatRows = {StatRow::Damage, StatRow::Range,    StatRow::Stability,
                                                     StatRow::Zoom,   StatRow::ClipSize, StatRow::ReloadTime};

// The bars' scales: a full bar is this much (for reload time this little: shorter is better).
namespace statScale {
inline constexpr float damage = 850.0f;
inline constexpr float range = 3000.0f;
inline constexpr float stability = 100.0f;
inline constexpr float zoom = 25.0f;
inline constexpr float clipSize = 20.0f;
inline constexpr float reloadTime = 1.5f;  // seconds: this quick or quicker fills the bar
}  // namespace statScale

// The row's statistic as a real, rounded to six significant digits.
float statValue(StatRow row, const WeaponStats& stats);
// How full the row's bar is, 0..1: the value over its scale; for reload time the scale over the
// value (a reload of 0 s or less fills it).
float statFill(StatRow row, const WeaponStats& stats);
// A value rounded to six significant digits.
float tidyStat(float value);
// A value of the row as every window writes it (the status, upgrades and arsenal windows, and
// the missions' requirements): damage "135", range "1,060m", stability "46.0%", zoom "6x", clip
// size "7", reload time "3.20s".
std::string formatStat(StatRow row, float value);
// The row's statistic in that form.
std::string statText(StatRow row, const WeaponStats& stats);
// What `upgraded` adds to `present` in the row, in that form: "8", "60m", "-0.05s" (a quicker
// reload is a negative gain).
std::string statGainText(StatRow row, const WeaponStats& present, const WeaponStats& upgraded);
// The row's caption: "Damage", "Range", "Stability", "Zoom", "Clip size", "Reload time".
const char* statName(StatRow row);
// The unit written after a value of the row ("m", "%", "x", "s", or nothing).
const char* statUnit(StatRow row);

}  // namespace rg
