// Settings: the player's small key-value store (options, consent, counters), kept in a text file
// in the persistent-data folder (see SettingsFormat.h for the file's form).
//
// Every change is written through at once, atomically: there is no unsaved state to lose when
// the game is killed. The engine's store hands its writes to the engine's file writer
// (BackgroundFileWriter.h), so a change costs the frame a copy of the file's text and never waits
// on the disk; those writes land in the order they were made, together with the engine's other
// files, and a quit waits for them. A value has one type; reading it as another type gives the
// default.
// A file that cannot be read is moved aside with a timestamp suffix (never deleted), logged, and
// the store starts empty. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/SettingsFormat.h"

namespace rg {

class BackgroundFileWriter;
class Engine;

class Settings {
  public:
    static constexpr std::string_view kFileName = "settings.cfg";

    // An engine's store, opened on its first use there on persistentDataPath()/settings.cfg; kept
    // in memory only (and logged) when the folders are not configured yet. instance() is the
    // current engine's (Engine::current()), for code without an engine at hand.
    static Settings& of(Engine& engine);
    static Settings& instance();
    // A store on the given file, loaded now (missing file: empty store). An empty path keeps the
    // store in memory only. With a `writer`, saves are handed to it and written off the caller's
    // thread; without one, each save is written before the call returns.
    static Settings open(std::filesystem::path file, BackgroundFileWriter* writer = nullptr);
    // Drops the current values and loads the given file instead (tests point the game's store at
    // a temp folder this way).
    void reopen(std::filesystem::path file);

    // Reads: the stored value, or the default when the key is absent or holds another type.
    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    bool hasKey(std::string_view key) const;

    // Writes: store the value (replacing any type) and save. False when the key or value breaks
    // a size limit (nothing changes) or when saving failed (the value is kept in memory, the
    // failure logged). A store with a writer learns of a failed write only when the writer
    // delivers it (it is logged then): its saves answer true once the bytes are handed over.
    bool setInt(std::string_view key, int value);
    bool setFloat(std::string_view key, float value);
    bool setString(std::string_view key, std::string_view value);
    // Removing a key that is absent is not an error.
    bool deleteKey(std::string_view key);
    bool deleteAll();
    // Writes the whole store again (after a failed write, for instance).
    bool save();

    // The file this store saves to; empty when in memory only.
    const std::filesystem::path& file() const { return file_; }

  private:
    Settings(std::filesystem::path file, BackgroundFileWriter* writer);
    void load();
    void setAside(const std::string& reason);
    bool set(std::string_view key, SettingValue value);

    std::filesystem::path file_;
    BackgroundFileWriter* writer_;  // null: saves are written on the spot
    SettingsMap values_;
    bool writable_ = true;  // false when a damaged file could not be moved aside: never overwrite it
};

}  // namespace rg
