// GameStateLayout: the check that a saved game state holds every key the game reads, of its kind.
#pragma once

#include <string_view>

#include "game/data/RecordReader.h"

namespace rg {

inline constexpr std::string_view kGameStateFileName = "GameStateData.plist";

// Throws DataLoadError for the first fault: a missing key, a value of another kind, a number
// text that does not parse, or a mission progress table without "lock" or "number". Checked
// once at load so that a damaged save is caught (and replaced) before the game relies on it.
// Element 0 of "levelStatus" is not used and is not checked.
void checkGameStateLayout(const RecordReader& root);

}  // namespace rg
