#include "game/data/GameStateFile.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/core/AtomicFileWriter.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/plist/PlistWriter.h"
#include "game/data/DataDocument.h"
#include "game/data/DataLoadError.h"
#include "game/data/GameStateLayout.h"

namespace rg {

namespace {

// "20250131-142500" in local time: the player's own clock is what they would look for.
std::string timestampNow() {
    const auto local = Clock::current().localNow();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(local);
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &fields);
    return text;
}

// Renames the damaged file to a name no other file has, so nothing is ever overwritten.
std::filesystem::path moveAside(const std::filesystem::path& livePath) {
    const std::string stem = livePath.string() + ".damaged-" + timestampNow();
    std::filesystem::path aside = stem;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = stem + "-" + std::to_string(n);
    std::filesystem::rename(livePath, aside, ec);
    if (ec) {
        throw DataLoadError(livePath.string(), "", "",
                            "is damaged and could not be moved aside: " + ec.message());
    }
    return aside;
}

// Puts the replacement's bytes in the live file's place. A failed write is only logged: the game
// runs on the table in memory and the next save tries again.
void restoreLive(const GameStatePaths& paths, std::string_view bytes) {
    std::string error;
    if (!writeFileAtomically(paths.livePath, bytes, &error)) {
        log::error("1988: could not write the replacement saved game: {}", error);
    }
}

}  // namespace

std::filesystem::path GameStatePaths::backupPath() const {
    return livePath.string() + ".bak";
}

void copyTemplateToLive(const GameStatePaths& paths) {
    const std::string bytes = readDataBytes(paths.templatePath);
    std::string error;
    if (!writeFileAtomically(paths.livePath, bytes, &error)) {
        throw DataLoadError(paths.livePath.string(), "", "", "could not be written: " + error);
    }
}

plist::TablePtr parseGameState(std::string_view text, const std::string& fileName) {
    plist::TablePtr root = parseDataDocument(text, fileName);
    checkGameStateLayout(RecordReader(root, fileName, ""));
    return root;
}

LoadedGameState readGameState(const GameStatePaths& paths) {
    const std::string live = paths.livePath.string();
    const std::string liveBytes = readDataBytes(live);  // an unreadable file is not damage we can repair
    std::string damage;
    try {
        return {parseGameState(liveBytes, live), false, false, {}};
    } catch (const DataLoadError& error) {
        damage = error.what();
    }
    LoadedGameState loaded{nullptr, true, false, {}};
    const auto aside = moveAside(paths.livePath);
    loaded.recoveryNote =
        "The saved game was damaged (" + damage + "). It was kept as " + aside.filename().string() + ". ";

    const std::string backup = paths.backupPath().string();
    std::error_code ec;
    if (std::filesystem::exists(paths.backupPath(), ec)) {
        try {
            const std::string bytes = readDataBytes(backup);
            loaded.table = parseGameState(bytes, backup);
            restoreLive(paths, bytes);
            loaded.restoredFromBackup = true;
            loaded.recoveryNote += "The last good copy was restored.";
        } catch (const DataLoadError& error) {
            loaded.recoveryNote +=
                "The last good copy could not be used either (" + std::string(error.what()) + "). ";
        }
    }
    if (!loaded.table) {
        const std::string bytes = readDataBytes(paths.templatePath);
        loaded.table = parseGameState(bytes, paths.templatePath);
        restoreLive(paths, bytes);
        loaded.recoveryNote += "The game starts again from a new save.";
    }
    log::warn("1988: {}", loaded.recoveryNote);
    return loaded;
}

bool writeGameState(const GameStatePaths& paths, const plist::Table& table, std::string* error) {
    std::string bytes;
    try {
        bytes = plist::writeDocument(table);
    } catch (const plist::WriteError& refused) {
        if (error) *error = refused.what();
        return false;
    }
    if (!writeFileAtomically(paths.livePath, bytes, error)) return false;
    std::string backupError;
    if (!writeFileAtomically(paths.backupPath(), bytes, &backupError)) {
        log::warn("1988: the last good copy of the saved game was not refreshed: {}", backupError);
    }
    return true;
}

}  // namespace rg
