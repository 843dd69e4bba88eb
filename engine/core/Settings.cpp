/*
 * Holds settings in a map filled from a file, answers reads from that map and writes the whole of
 * it out after a change. Opening or reopening a store runs load(); a file that cannot be read or
 * parsed goes to setAside(), which renames it or, if that fails, turns saving off. The typed
 * setters pass through set(), which checks the limits, and then save(), which either hands the
 * text to the background writer or writes it before returning.
 */
#include "engine/core/Settings.h"

#include <cerrno>
#include <ctime>
#include <system_error>

#include "engine/core/AtomicFileWriter.h"
#include "engine/core/BackgroundFileWriter.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/FileReader.h"
#include "engine/core/Folders.h"
#include "engine/core/Log.h"

namespace rg {
namespace {

// "settings.cfg.damaged-20240131-235959", unique among the files already in the folder.
std::filesystem::path asidePath(const std::filesystem::path& file) {
    const std::time_t now = std::chrono::system_clock::to_time_t(Clock::current().utcNow());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = file.string() + ".damaged-" + stamp;
    std::filesystem::path candidate = base;
    std::error_code ec;
    // Bounded so an unreadable folder cannot spin here; the rename then fails and is reported.
    for (int n = 2; n < 1000 && std::filesystem::exists(candidate, ec); ++n) {
        // The plain stamped name is tried first, so the second file set aside within one second
        // ends in "-2", the third in "-3".
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

template <typename T>
const T* find(const SettingsMap& values, std::string_view key) {
    const auto it = values.find(key);
    // get_if gives null when the variant holds another type, so a mistyped value looks like an
    // absent one: after setInt(key, 1), getFloat(key) returns its default, not 1.0.
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

namespace {
// The engine's store, opened in its save folder when the engine first asks for it; it saves
// through the engine's file writer, off the frame.
struct GameSettings {
    explicit GameSettings(Engine& engine)
        : store(open(Folders::persistentDataPath(engine), engine.fileWriter())) {}
    Settings store;

    static Settings open(const std::filesystem::path& folder, BackgroundFileWriter& writer) {
        if (folder.empty()) {
            log::warn("Settings are kept in memory only: no save folder is configured");
            // The empty path makes save() report success without writing, so callers need no
            // special case for a missing folder.
            return Settings::open({});
        }
        return Settings::open(folder / Settings::kFileName, &writer);
    }
};
}  // namespace

Settings& Settings::instance() {
    return Engine::current().context<GameSettings>().store;
}

Settings Settings::open(std::filesystem::path file, BackgroundFileWriter* writer) {
    return Settings(std::move(file), writer);
}

Settings::Settings(std::filesystem::path file, BackgroundFileWriter* writer) : file_(std::move(file)), writer_(writer) {
    load();
}

void Settings::reopen(std::filesystem::path file) {
    file_ = std::move(file);
    // load() returns early for an empty path, a missing file or a damaged one, so the old values
    // must go first or they would be saved into the new file. The block on writing concerned the
    // old file and is lifted too; the writer stays the same.
    values_.clear();
    writable_ = true;
    load();
}

void Settings::load() {
    if (file_.empty()) return;
    std::error_code ec;
    // A failed check is not taken for a missing file: it goes on to the read, so that an existing
    // file is not mistaken for a first run and overwritten by the next save.
    if (!std::filesystem::exists(file_, ec) && !ec) return;  // first run: nothing saved yet
    std::string problem;
    const auto text = readFileBytes(file_.string(), problem);
    if (!text) return setAside(problem);
    auto parsed = parseSettings(*text, problem);
    if (!parsed) return setAside(problem);
    // The map is replaced only once the whole text has parsed, so one bad line means starting with
    // no settings rather than with some of them.
    values_ = std::move(*parsed);
}

void Settings::setAside(const std::string& reason) {
    const auto aside = asidePath(file_);
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        // From here save() returns false and leaves the file alone, until reopen() lifts the
        // block. Changes still take effect in memory.
        writable_ = false;
        log::error(
            "Settings file {} is damaged ({}) and could not be moved aside ({}); using default settings "
            "without saving them",
            file_.string(), reason, ec.message());
        return;
    }
    log::error("Settings file {} is damaged ({}); moved it to {} and started with default settings",
               file_.string(), reason, aside.string());
}

int Settings::getInt(std::string_view key, int defaultValue) const {
    const int* value = find<int>(values_, key);
    return value ? *value : defaultValue;
}

float Settings::getFloat(std::string_view key, float defaultValue) const {
    const float* value = find<float>(values_, key);
    return value ? *value : defaultValue;
}

std::string Settings::getString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = find<std::string>(values_, key);
    return value ? *value : std::string(defaultValue);
}

bool Settings::hasKey(std::string_view key) const {
    return values_.contains(key);
}

bool Settings::setInt(std::string_view key, int value) {
    return set(key, value);
}

bool Settings::setFloat(std::string_view key, float value) {
    return set(key, value);
}

bool Settings::setString(std::string_view key, std::string_view value) {
    // Checked here because set() limits only the key and the number of settings, not the length of
    // a text.
    if (value.size() > kMaxSettingValueBytes) {
        log::error("Setting {} not stored: its text is longer than {} bytes", key, kMaxSettingValueBytes);
        return false;
    }
    return set(key, std::string(value));
}

bool Settings::set(std::string_view key, SettingValue value) {
    if (key.empty() || key.size() > kMaxSettingKeyBytes) {
        log::error("Setting not stored: its key must be 1 to {} bytes long", kMaxSettingKeyBytes);
        return false;
    }
    const auto it = values_.find(key);
    // The count limit applies to new keys only; a full store still accepts new values for the keys
    // it has.
    if (it == values_.end() && values_.size() >= kMaxSettingCount) {
        log::error("Setting {} not stored: the store already holds {} settings", key, kMaxSettingCount);
        return false;
    }
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    // The map has already changed, so false from here means not saved, while false from the checks
    // above means not stored.
    return save();
}

bool Settings::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    // Nothing changed, so nothing is written; an earlier failed write is not retried by this call.
    if (it == values_.end()) return true;
    values_.erase(it);
    return save();
}

bool Settings::deleteAll() {
    values_.clear();
    return save();
}

bool Settings::save() {
    if (file_.empty()) return true;
    if (!writable_) return false;
    if (writer_) {
        // The text is built now, so later changes to the map do not alter a write already handed
        // over. The callback captures nothing and so does not depend on this store when the result
        // arrives.
        writer_->write(file_, serializeSettings(values_), [](const BackgroundFileWriter::Result& result) {
            if (!result.written) log::error("Settings not saved: {}", result.error);
        });
        return true;
    }
    std::string problem;
    if (!writeFileAtomically(file_, serializeSettings(values_), problem)) {
        log::error("Settings not saved: {}", problem);
        return false;
    }
    return true;
}

}  // namespace rg
