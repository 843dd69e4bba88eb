// Folders: where the shipped data is read from and where the player's files are written. Each
// engine has its own; the calls without an engine are the current engine's (Engine::current()).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rg {

class Engine;

class Folders {
  public:
    // Set both of the engine's folders. The shipped-data folder may be a plain path or a "://"
    // URL (packaged assets); the persistent-data folder is created if missing. Returns false with
    // the reason in `error` when it cannot be created (the folders are set all the same).
    static bool configure(Engine& engine, std::string dataDir, std::filesystem::path saveDir,
                          std::string& error);
    static bool configure(std::string dataDir, std::filesystem::path saveDir, std::string& error);

    // The shipped-data folder (read-only), as configured; empty before configure.
    static const std::string& dataPath(Engine& engine);
    static const std::string& dataPath();
    // The player's own folder: settings and the saved game live here; empty before configure.
    static const std::filesystem::path& persistentDataPath(Engine& engine);
    static const std::filesystem::path& persistentDataPath();

    // Where shipped data is found when none is given: a content/ folder beside the executable
    // (argv0, or the running executable when argv0 holds no folder), else the source tree's
    // content/ for development builds.
    static std::filesystem::path defaultDataDir(const char* argv0);
    // $XDG_DATA_HOME/railguard when XDG_DATA_HOME is an absolute path, else
    // ~/.local/share/railguard (the home folder from HOME, else the password database).
    static std::filesystem::path defaultSaveDir();
};

// True when both name the same folder on disk (through links and "..", or as written when
// neither exists yet). Used to keep the player's files out of the shipped data.
bool isSameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

// Joins a folder and a name with exactly one '/'. Works on "://" URLs as plain text: no
// normalisation, so "jar:file:///a.apk!/assets" + "StaticData.plist" stays a valid URL.
std::string joinPath(std::string_view folder, std::string_view name);

// True for "scheme://..." text, as opposed to a plain file path.
bool isUrl(std::string_view pathOrUrl);

}  // namespace rg
