/*
 * Loads small text resources from a temporary content folder through the engine's resource cache.
 * Each test starts with two registered loaders, one that reads files and counts its calls and one
 * that only echoes the path. The call count and the captured log then show whether a load came
 * from the cache, reached the loader or was turned away before it. The content folder must be
 * configured before the first load.
 */
#include "engine/core/Resources.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Folders.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/LogCapture.h"
#include "tests/engine/core/TempFolder.h"

namespace rg {
namespace {

// Same shape as Other but a separate type, which lets one path be loaded as two different
// resources.
struct Note {
    std::string text;
};
struct Other {
    std::string text;
};

// A content folder with Resources/Notes/a.txt, and counting loaders for two types.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(folder / "Resources/Notes");
        testing::TempFolder::write(folder / "Resources/Notes/a.txt", "alpha");
        testing::TempFolder::write(folder / "Resources/Notes/b.md", "beta");
        std::string error;
        EXPECT_TRUE(Folders::configure(folder.path().string(), folder / "save", error)) << error;
        Resources::reset();
        // The loader captures the fixture, so it may be called only while the fixture lives.
        Resources::registerLoader<Note>([this](std::string_view path) -> std::shared_ptr<Note> {
            // Counted before the file is looked for, so a miss counts as a call too.
            ++noteLoads;
            auto file = Resources::readFile(path, {".txt", ".md"});
            return file ? std::make_shared<Note>(Note{file->bytes}) : nullptr;
        });
        // Reads no file, so its text shows exactly which path the loader was given.
        Resources::registerLoader<Other>([](std::string_view path) {
            return std::make_shared<Other>(Other{"other " + std::string(path)});
        });
    }
    void TearDown() override { Resources::reset(); }

    testing::TempFolder folder;
    HeadlessRunner run;  // the cache is the engine's
    int noteLoads = 0;
};

TEST_F(ResourcesTest, LoadsOnceAndSharesTheObjectPerTypeAndPath) {
    std::shared_ptr<Note> first = Resources::load<Note>("Notes/a");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "alpha");
    // Compares pointers, not text: the second load must return the same object.
    EXPECT_EQ(Resources::load<Note>("Notes/a"), first);
    EXPECT_EQ(noteLoads, 1);
    // The same path as another type is another resource.
    std::shared_ptr<Other> other = Resources::load<Other>("Notes/a");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->text, "other Notes/a");
    // Extensions are tried in the loader's order.
    EXPECT_EQ(Resources::load<Note>("Notes/b")->text, "beta");
}

TEST_F(ResourcesTest, ClearForgetsTheCacheSoFilesAreReadAgain) {
    Resources::load<Note>("Notes/a");
    testing::TempFolder::write(folder / "Resources/Notes/a.txt", "changed");
    Resources::clear();
    // The loader still answers after clear, so only loaded objects are forgotten and not the
    // registrations.
    EXPECT_EQ(Resources::load<Note>("Notes/a")->text, "changed");
    EXPECT_EQ(noteLoads, 2);
}

TEST_F(ResourcesTest, MissesAreNullAndLoggedOnceWithThePath) {
    struct Case {
        const char* path;
        const char* why;
    };
    // The first path is well formed but has no file, and its message must name it. The other four
    // are refused for their form: climbing out, absolute, an empty segment, and empty.
    const Case cases[] = {
        {"Notes/missing", "Notes/missing"},
        {"../outside", "not a path inside"},
        {"/etc/passwd", "not a path inside"},
        {"Notes//a", "not a path inside"},
        {"", "not a path inside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new capture for each path, so the single line counted below belongs to that path. Two
        // loads with one line mean that the repeat stays silent.
        log::LogCapture capture;
        EXPECT_EQ(Resources::load<Note>(c.path), nullptr);
        EXPECT_EQ(Resources::load<Note>(c.path), nullptr);
        EXPECT_TRUE(capture.contains(c.why));
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    EXPECT_EQ(noteLoads, 1);  // only the well-formed path reached the loader, once
}

TEST_F(ResourcesTest, ATypeWithoutALoaderLoadsNothing) {
    // Local to this test, so no other code can have registered a loader for it.
    struct Unknown {};
    log::LogCapture capture;
    EXPECT_FALSE(Resources::hasLoader<Unknown>());
    EXPECT_EQ(Resources::load<Unknown>("Notes/a"), nullptr);
    EXPECT_TRUE(capture.contains("no loader"));
}

}  // namespace
}  // namespace rg
