// Feeds arbitrary bytes to the saved-state reader the way start-up reads a save: the text is either
// refused with a DataLoadError (start-up then sets the file aside and restores a good copy), or it
// is a save the game can play on, write back and accept again at the next start.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/plist/PlistWriter.h"
#include "fuzz/FuzzCheck.h"
#include "game/data/DataLoadError.h"
#include "game/data/GameStateFile.h"
#include "game/data/GameStateLayout.h"

using rg::fuzz::fault;

namespace {

const std::string kFileName(rg::kGameStateFileName);

// Reads a save as start-up does: checked, then its energy brought within range.
rg::plist::TablePtr readSave(std::string_view text) {
    rg::plist::TablePtr state = rg::parseGameState(text, kFileName);
    const rg::RecordReader root(state, kFileName, "");
    rg::clampStoredEnergy(root);
    const std::int32_t energy = root.integer("energy");
    if (energy < 0 || energy > rg::kMaxStoredEnergy)
        fault("energy left out of range", std::to_string(energy));
    return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rg::plist::TablePtr state;
    try {
        state = readSave(rg::fuzz::asText(data, size));
    } catch (const rg::DataLoadError& error) {
        if (error.file() != kFileName) fault("a refusal names another file", error.what());
        rg::fuzz::expectPrintable(error.what(), "a refusal");
        return 0;
    }

    std::string error;
    const std::optional<std::string> written = rg::plist::writeDocument(*state, error);
    if (!written) fault("an accepted save cannot be written back", error);
    rg::plist::TablePtr reread;
    try {
        reread = readSave(*written);
    } catch (const rg::DataLoadError& error) {
        fault("a save the game wrote is refused at the next start", error.what());
    }
    if (!(rg::plist::Value(reread) == rg::plist::Value(state)))
        fault("writing the save changed it", *written);
    return 0;
}
