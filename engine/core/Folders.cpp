/*
 * Stores the two folders as one pair in the engine's context and works out default places for
 * them. configure fills the pair, and dataPath and persistentDataPath hand out references into it,
 * so a later configure changes what a held reference shows. The default functions only compute a
 * path: nothing is stored or created until the result is passed to configure. The free functions
 * at the end work on their arguments alone, and joinPath and isUrl never touch the disk.
 */
#include "engine/core/Folders.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/PrintableText.h"

#include <pwd.h>
#include <unistd.h>

#ifdef __ANDROID__
#include <SDL2/SDL_system.h>
#endif

namespace rg {
namespace {

struct ConfiguredFolders {
    std::string data;
    std::filesystem::path save;
};

// The error_code overload keeps a missing or unreadable path from throwing; it simply counts as no
// directory.
bool isDirectory(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

// An empty HOME counts as unset, so the password database is asked next. The result is an empty
// path when neither gives a folder.
std::filesystem::path homeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

// An argv0 with a '/' is resolved against the working folder, so call this before anything changes
// that folder. Links are followed, which makes the answer the folder of the real program and not
// of a link to it.
[[maybe_unused]] std::filesystem::path executableFolder(const char* argv0) {
    std::error_code ec;
    const std::string_view given = argv0 ? argv0 : "";
    if (given.find('/') != std::string_view::npos) {
        return std::filesystem::weakly_canonical(std::filesystem::absolute(given, ec), ec).parent_path();
    }
    // A bare name was found through PATH; ask the system where the program really is.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : self.parent_path();
}

}  // namespace

bool Folders::configure(Engine& engine, std::string dataDir, std::filesystem::path saveDir,
                        std::string& error) {
    ConfiguredFolders& configured = engine.context<ConfiguredFolders>();
    configured.data = std::move(dataDir);
    configured.save = std::move(saveDir);
    std::error_code ec;
    std::filesystem::create_directories(configured.save, ec);
    // The second test stands on its own: whatever create_directories reported, the path must now
    // be a directory, and ec may be clear when it is not.
    if (ec || !isDirectory(configured.save)) {
        error = "Cannot create the save folder " + printable(configured.save.string()) + ": " +
                (ec ? ec.message() : std::string("a file of that name is in the way"));
        return false;
    }
    return true;
}

bool Folders::configure(std::string dataDir, std::filesystem::path saveDir, std::string& error) {
    return configure(Engine::current(), std::move(dataDir), std::move(saveDir), error);
}

const std::string& Folders::dataPath(Engine& engine) {
    return engine.context<ConfiguredFolders>().data;
}

const std::string& Folders::dataPath() {
    return dataPath(Engine::current());
}

const std::filesystem::path& Folders::persistentDataPath(Engine& engine) {
    return engine.context<ConfiguredFolders>().save;
}

const std::filesystem::path& Folders::persistentDataPath() {
    return persistentDataPath(Engine::current());
}

std::filesystem::path Folders::defaultDataDir([[maybe_unused]] const char* argv0) {
#ifdef __ANDROID__
    // The shipped data is the package's assets/ folder; the file reader takes what follows
    // "!/assets/" to SDL, which reads it out of the APK.
    return "jar:file://!/assets";
#else
    const auto beside = executableFolder(argv0) / "content";
    if (isDirectory(beside)) return beside;
    return std::filesystem::path(RAILGUARD_SOURCE_DIR) / "content";
#endif
}

std::filesystem::path Folders::defaultSaveDir() {
#ifdef __ANDROID__
    // The app's private files/ folder: kept across updates, removed with the app.
    if (const char* internal = SDL_AndroidGetInternalStoragePath()) return internal;
#endif
    // Relative values are to be ignored: they would move the save with the working folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / "railguard";
    }
    return homeDir() / ".local" / "share" / "railguard";
}

bool isSameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    // This compares what the paths lead to on disk, so links match. It fails or errors when a path
    // does not exist, and the comparison of normalised names below then decides.
    if (std::filesystem::equivalent(a, b, ec)) return true;
    const auto normal = [](const std::filesystem::path& p) {
        std::error_code ignored;
        // Appending an empty component gives both sides a trailing '/', so "/a/b" and "/a/b/"
        // compare equal.
        return std::filesystem::weakly_canonical(std::filesystem::absolute(p, ignored), ignored) / "";
    };
    return normal(a) == normal(b);
}

std::string joinPath(std::string_view folder, std::string_view name) {
    // Returning early for an empty side adds no stray '/', and it makes the back() and front()
    // calls below valid.
    if (folder.empty()) return std::string(name);
    if (name.empty()) return std::string(folder);
    std::string joined(folder);
    const bool folderSlash = joined.back() == '/';
    const bool nameSlash = name.front() == '/';
    // "a/" and "/b" lose one slash, "a" and "b" gain one, and when just one side has it the texts
    // are joined as they are.
    if (folderSlash && nameSlash) {
        name.remove_prefix(1);
    } else if (!folderSlash && !nameSlash) {
        joined += '/';
    }
    joined += name;
    return joined;
}

bool isUrl(std::string_view pathOrUrl) {
    const auto marker = pathOrUrl.find("://");
    if (marker == std::string_view::npos || marker == 0) return false;
    // A scheme is letters, digits, '+', '-', '.' and ':' (for nested ones like "jar:file").
    for (char c : pathOrUrl.substr(0, marker)) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '+' || c == '-' || c == '.' || c == ':';
        if (!ok) return false;
    }
    return true;
}

}  // namespace rg
