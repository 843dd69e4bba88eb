/*
 * Checks where the program looks for its data and its saves, and how folder and file names are
 * joined. Configuring is tested on real temporary folders, including ones that cannot be made,
 * while the default save folder is worked out from environment variables that a scope object sets
 * and restores. A data folder may be a URL instead of a path, so joining and URL detection are
 * tested on plain text.
 */
#include "engine/core/Folders.h"

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/core/TempFolder.h"

namespace rg {
namespace {

using testing::TempFolder;

// Sets or clears an environment variable for one scope.
class EnvScope {
public:
    // A null value clears the variable. The old text is copied before the change, as setenv may
    // overwrite it. The name is kept as a bare pointer, so it must outlive the scope; string
    // literals do.
    EnvScope(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~EnvScope() { previous_ ? ::setenv(name_, previous_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> previous_;
};

TEST(FoldersTest, ConfigureCreatesTheSaveFolder) {
    TempFolder root;
    // None of these three levels exists yet, so the parents must be created too.
    const auto save = root / "deep/save/railguard";
    Engine engine;
    std::string error;
    ASSERT_TRUE(Folders::configure(engine, "jar:file:///base.apk!/assets", save, error)) << error;
    EXPECT_EQ(Folders::dataPath(engine), "jar:file:///base.apk!/assets");
    EXPECT_EQ(Folders::persistentDataPath(engine), save);
    EXPECT_TRUE(std::filesystem::is_directory(save));
}

TEST(FoldersTest, ConfigureReportsASaveFolderThatCannotBeMade) {
    TempFolder root;
    TempFolder::write(root / "file", "in the way");
    Engine engine;
    std::string error;
    EXPECT_FALSE(Folders::configure(engine, root.path().string(), root / "file", error));
    EXPECT_NE(error.find((root / "file").string()), std::string::npos) << error;
    // A regular file can't have a folder below it, so this fails as well, and the message must
    // name the path that was asked for.
    EXPECT_FALSE(Folders::configure(engine, root.path().string(), root / "file" / "below", error));
    EXPECT_NE(error.find("below"), std::string::npos) << error;
}

TEST(FoldersTest, DefaultDataDirPrefersContentBesideTheExecutable) {
    TempFolder root;
    std::filesystem::create_directories(root / "bin/content");
    // The executable itself is never created: the folder beside its path is what counts. The
    // expected path has its links resolved, since the temporary folder may be reached through one.
    EXPECT_EQ(Folders::defaultDataDir((root / "bin/railguard").c_str()),
              std::filesystem::weakly_canonical(root / "bin/content"));
    // Without one, development builds read the source tree's content folder.
    const auto source = std::filesystem::path(RAILGUARD_SOURCE_DIR) / "content";
    EXPECT_EQ(Folders::defaultDataDir((root / "railguard").c_str()), source);
    EXPECT_EQ(Folders::defaultDataDir(nullptr), source);
}

TEST(FoldersTest, DefaultSaveDirFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // XDG_DATA_HOME wins when it holds an absolute path. A relative one is passed over just like
    // an unset one, and the folder under HOME is used.
    const Case cases[] = {
        {"/xdg/data", "/home/ann", "/xdg/data/railguard"},
        {nullptr, "/home/ann", "/home/ann/.local/share/railguard"},
        {"", "/home/ann", "/home/ann/.local/share/railguard"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/railguard"},
    };
    for (const Case& c : cases) {
        EnvScope xdg("XDG_DATA_HOME", c.xdg);
        EnvScope home("HOME", c.home);
        // Streaming a null char pointer is undefined, so an unset variable is shown as a word.
        EXPECT_EQ(Folders::defaultSaveDir(), std::filesystem::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(FoldersTest, JoinPathKeepsUrlsIntact) {
    struct Case {
        const char* folder;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/content", "StaticData.plist", "/data/content/StaticData.plist"},
        {"/data/content/", "StaticData.plist", "/data/content/StaticData.plist"},
        {"/data/content/", "/StaticData.plist", "/data/content/StaticData.plist"},
        {"jar:file:///a.apk!/assets", "GameStateData.plist", "jar:file:///a.apk!/assets/GameStateData.plist"},
        {"file:///data/./x", "../y", "file:///data/./x/../y"},
        {"", "name", "name"},
        {"folder", "", "folder"},
    };
    for (const Case& c : cases) EXPECT_EQ(joinPath(c.folder, c.name), c.expected) << c.folder;
}

TEST(FoldersTest, IsUrlNeedsASchemeBeforeTheMarker) {
    EXPECT_TRUE(isUrl("file:///x"));
    EXPECT_TRUE(isUrl("jar:file:///a.apk!/assets/x"));
    EXPECT_FALSE(isUrl("/data/content/x"));
    // Nothing stands before the marker, so there is no scheme.
    EXPECT_FALSE(isUrl("://x"));
    // A slash ahead of the marker makes this an ordinary path whose folder name happens to end in
    // a colon.
    EXPECT_FALSE(isUrl("/odd/folder://name"));
}

}  // namespace
}  // namespace rg
