// GameStateLayout: the check that a saved game state holds every key the game reads, of its kind.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/data/RecordReader.h"

namespace rg {

inline constexpr std::string_view kGameStateFileName = "GameStateData.plist";
// The most energy a player can hold; every change to it is clamped to 0..kMaxStoredEnergy.
inline constexpr std::int32_t kMaxStoredEnergy = 10;

// Throws DataLoadError for the first fault: a missing key, a value of another kind, a number
// text that does not parse, or a mission progress table without "lock" or "number". Checked
// once at load so that a damaged save is caught (and replaced) before the game relies on it.
// Element 0 of "levelStatus" is not used and is not checked.
void checkGameStateLayout(const RecordReader& root);

// Brings a stored energy outside 0..kMaxStoredEnergy back within it (and logs it), so an edited
// or damaged save can neither show nor save back more than the maximum. Expects a checked layout.
void clampStoredEnergy(const RecordReader& root);

}  // namespace rg
