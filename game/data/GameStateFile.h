// GameStateFile: the player's saved state on disk: first-run copy, reading with repair, saving.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/BackgroundFileWriter.h"
#include "engine/plist/PlistValue.h"

namespace rg {

// Where the saved state lives. The template may be a plain path or a packaged-asset URL.
struct GameStatePaths {
    std::string templatePath;        // shipped-data folder + "GameStateData.plist"
    std::filesystem::path livePath;  // persistent-data folder + "GameStateData.plist"

    // The last good copy, refreshed after each successful save.
    std::filesystem::path backupPath() const;
};

// What reading found. When the live file was missing or damaged, `recovered` is set and
// `recoveryNote` says what happened to it, to the last good copy, and what took its place.
struct LoadedGameState {
    plist::TablePtr table;
    bool recovered = false;
    bool restoredFromBackup = false;  // the last good copy took the live file's place, not the template
    bool liveWasMissing = false;      // recovered because the live file was gone, not damaged
    std::string recoveryNote;
    // Why the replacement could not be written in the live file's place; empty when it was (or
    // when nothing was replaced). The game then runs on the table and the next save tries again.
    std::string replacementError;
};

// --- Loading
// True when neither the live file nor its last good copy is there: the first run.
bool isFirstRun(const GameStatePaths& paths);
// Copies the template byte for byte to the live path (the first run). Throws DataLoadError when
// the template cannot be read or the copy cannot be written.
void copyTemplateToLive(const GameStatePaths& paths);
// Parses the text and checks it holds every key of the saved-state layout; throws DataLoadError.
plist::TablePtr parseGameState(std::string_view text, const std::string& fileName);
// Reads and checks the live file, with its energy brought within 0 to kMaxStoredEnergy. A live
// file that is damaged (no property list, a fault in its layout, or no regular file at all: a
// folder, a FIFO) is renamed aside with a timestamp, never deleted and never opened when it is no
// regular file. A missing or damaged live file is replaced by the last good copy; when that is
// damaged too it is renamed aside the same way and the template takes the place, on disk and in
// memory. Throws DataLoadError when the live file cannot be read, a damaged file cannot be moved
// aside, or nothing usable replaces it.
LoadedGameState readGameState(const GameStatePaths& paths);

// --- Saving
// Writes the whole table to the live path atomically, then the same bytes to the last good copy.
// Returns false with the reason in `error` when the live file could not be written (the old file
// is then whole); a failed copy is only logged.
bool writeGameState(const GameStatePaths& paths, const plist::Table& table, std::string& error);
// The same, off the frame: the table's bytes are made now and handed to `writer`, which writes the
// live file and then, if that was written, the last good copy; `done` hears how it went. False,
// with the reason in `error`, only when the table could not be written out at all.
bool queueGameStateWrite(BackgroundFileWriter& writer, const GameStatePaths& paths, const plist::Table& table,
                         std::string& error, BackgroundFileWriter::Done done);

}  // namespace rg
