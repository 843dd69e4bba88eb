// DataCheck: loads the shipped data the way the game does and reports what it holds, or the fault.
#pragma once

#include <filesystem>
#include <iosfwd>

namespace rg {

// Reads "StaticData.plist" and the saved-state template "GameStateData.plist" from the shipped-data
// folder with the game's own builders and layout check, without starting the game. Prints a
// summary to `out` (vehicles, rifles with their upgrade steps per type, missions per region and
// type) with a warning for each rifle that has no price at all, and returns 0, or prints the load
// error to `err` and returns 1.
int runDataCheck(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err);

}  // namespace rg
