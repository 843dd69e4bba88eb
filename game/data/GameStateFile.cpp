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

// What lies at a path, looked at without opening it.
enum class FileKind { Missing, Regular, Folder, Other };

FileKind kindOf(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // A file we cannot even look at counts as there: reading it then says why, and it is never
    // taken for missing and replaced.
    if (ec && status.type() != std::filesystem::file_type::not_found) return FileKind::Regular;
    switch (status.type()) {
        case std::filesystem::file_type::not_found:
            return FileKind::Missing;
        case std::filesystem::file_type::regular:
            return FileKind::Regular;
        case std::filesystem::file_type::directory:
            return FileKind::Folder;
        default:
            return FileKind::Other;
    }
}

std::string kindDamage(FileKind kind) {
    return kind == FileKind::Folder ? "a folder is in its place" : "it is not a regular file";
}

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

// Renames a damaged file to a name no other file has, so nothing is ever overwritten. A damaged
// file that cannot be moved stops loading: the next save would write over it.
std::filesystem::path moveAside(const std::filesystem::path& damaged) {
    const std::string stem = damaged.string() + ".damaged-" + timestampNow();
    std::filesystem::path aside = stem;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
        aside = stem + "-" + std::to_string(n);
    }
    std::filesystem::rename(damaged, aside, ec);
    if (ec) {
        throw DataLoadError(damaged.string(), "", "",
                            "is damaged and could not be moved aside: " + ec.message());
    }
    return aside;
}

// Reads and checks a saved state that is a regular file; `damage` says why it is no good
// otherwise. An unreadable file (no permission) counts as damaged only when `unreadableIsDamage`.
plist::TablePtr readIfSound(const std::filesystem::path& path, bool unreadableIsDamage, std::string& damage,
                            std::string* bytes) {
    const FileKind kind = kindOf(path);
    if (kind != FileKind::Regular) {
        damage = kindDamage(kind);
        return nullptr;
    }
    std::string text;
    try {
        text = readDataBytes(path.string());
    } catch (const DataLoadError& error) {
        if (!unreadableIsDamage) throw;
        damage = error.what();
        return nullptr;
    }
    try {
        plist::TablePtr table = parseGameState(text, path.string());
        if (bytes) *bytes = std::move(text);
        return table;
    } catch (const DataLoadError& error) {
        damage = error.what();
        return nullptr;
    }
}

// Puts the replacement's bytes in the live file's place. A failed write is kept in `loaded`: the
// game runs on the table in memory and the next save tries again.
void restoreLive(const GameStatePaths& paths, std::string_view bytes, LoadedGameState& loaded) {
    if (!writeFileAtomically(paths.livePath, bytes, loaded.replacementError)) {
        log::error("1988: could not write the replacement saved game: {}", loaded.replacementError);
    }
}

// The last good copy in the live file's place; a damaged copy is moved aside instead. Its
// bytes are a player's progress like any other, and the next save would write over them.
void restoreBackup(const GameStatePaths& paths, LoadedGameState& loaded) {
    const std::filesystem::path backup = paths.backupPath();
    if (kindOf(backup) == FileKind::Missing) return;
    std::string damage, bytes;
    loaded.table = readIfSound(backup, true, damage, &bytes);
    if (loaded.table) {
        restoreLive(paths, bytes, loaded);
        loaded.restoredFromBackup = true;
        loaded.recoveryNote += "The last good copy was restored.";
        return;
    }
    const auto aside = moveAside(backup);
    loaded.recoveryNote += "The last good copy could not be used (" + damage + "). It was kept as " +
                           aside.filename().string() + ". ";
}

void startFromTemplate(const GameStatePaths& paths, LoadedGameState& loaded) {
    const std::string bytes = readDataBytes(paths.templatePath);
    loaded.table = parseGameState(bytes, paths.templatePath);
    restoreLive(paths, bytes, loaded);
    loaded.recoveryNote += "The game starts again from a new save.";
}

}  // namespace

std::filesystem::path GameStatePaths::backupPath() const {
    return livePath.string() + ".bak";
}

bool isFirstRun(const GameStatePaths& paths) {
    return kindOf(paths.livePath) == FileKind::Missing && kindOf(paths.backupPath()) == FileKind::Missing;
}

void copyTemplateToLive(const GameStatePaths& paths) {
    const std::string bytes = readDataBytes(paths.templatePath);
    std::string error;
    if (!writeFileAtomically(paths.livePath, bytes, error)) {
        throw DataLoadError(paths.livePath.string(), "", "", "could not be written: " + error);
    }
}

plist::TablePtr parseGameState(std::string_view text, const std::string& fileName) {
    plist::TablePtr root = parseDataDocument(text, fileName);
    checkGameStateLayout(RecordReader(root, fileName, ""));
    return root;
}

LoadedGameState readGameState(const GameStatePaths& paths) {
    LoadedGameState loaded;
    if (kindOf(paths.livePath) == FileKind::Missing) {
        // Gone, for instance after a crash between moving a damaged save aside and restoring.
        loaded.liveWasMissing = true;
        loaded.recoveryNote = "The saved game was missing. ";
    } else {
        std::string damage;
        // An unreadable live file is not damage we can repair: it may be whole.
        loaded.table = readIfSound(paths.livePath, false, damage, nullptr);
        if (!loaded.table) {
            const auto aside = moveAside(paths.livePath);
            loaded.recoveryNote = "The saved game was damaged (" + damage + "). It was kept as " +
                                  aside.filename().string() + ". ";
        }
    }
    if (!loaded.table) {
        loaded.recovered = true;
        restoreBackup(paths, loaded);
        if (!loaded.table) startFromTemplate(paths, loaded);
        log::warn("1988: {}", loaded.recoveryNote);
    }
    clampStoredEnergy(RecordReader(loaded.table, paths.livePath.string(), ""));
    return loaded;
}

bool writeGameState(const GameStatePaths& paths, const plist::Table& table, std::string& error) {
    const std::optional<std::string> bytes = plist::writeDocument(table, error);
    if (!bytes) return false;
    if (!writeFileAtomically(paths.livePath, *bytes, error)) return false;
    std::string backupError;
    if (!writeFileAtomically(paths.backupPath(), *bytes, backupError)) {
        log::warn("1988: the last good copy of the saved game was not refreshed: {}", backupError);
    }
    return true;
}

bool queueGameStateWrite(BackgroundFileWriter& writer, const GameStatePaths& paths, const plist::Table& table,
                         std::string& error, BackgroundFileWriter::Done done) {
    std::optional<std::string> bytes = plist::writeDocument(table, error);
    if (!bytes) return false;
    writer.write(paths.livePath, std::move(*bytes), std::move(done), paths.backupPath());
    return true;
}

}  // namespace rg
