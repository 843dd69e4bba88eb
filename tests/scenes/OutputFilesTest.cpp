// The real executable told to write its recording, screenshots, picture sequence and log where it
// must not, or where the disk gives out: what it refuses before running, what it reports, what
// it leaves under the names it was given; and every quoted name printable in its log.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/core/FileSizeLimit.h"
#include "tests/engine/core/TempFolder.h"
#include "tests/scenes/GameProcess.h"

namespace rg {
namespace {

using namespace std::chrono_literals;
using testing::TempFolder;
namespace fs = std::filesystem;

// Makes a node of one kind at a path: private nodes in the test's own folder, never the
// machine's (the character device is a null device of our own).
struct NodeKind {
    const char* name;  // as the game names it
    std::function<bool(const fs::path&)> make;
    fs::file_type type;
};
const NodeKind kFifo{"a FIFO", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; },
                     fs::file_type::fifo};
const NodeKind kDevice{
    "a character device",
    [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
    fs::file_type::character};
const NodeKind kFolder{"a folder", [](const fs::path& p) { return fs::create_directory(p); },
                       fs::file_type::directory};
const NodeKind kRegular{"a regular file",
                        [](const fs::path& p) {
                            TempFolder::write(p, "mine");
                            return true;
                        },
                        fs::file_type::regular};

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class OutputFiles : public ::testing::Test {
  protected:
    // A short run of the game with these options; the save folder is its own.
    testing::GameRun run(std::vector<std::string> options, bool render = false, const char* seconds = "1") {
        std::vector<std::string> args = {"--headless", "--seconds", seconds, "--save-dir", saves.string()};
        if (!render) args.push_back("--no-render");
        args.insert(args.end(), options.begin(), options.end());
        return testing::runGame(args, folder / ("run" + std::to_string(++runs)));
    }

    TempFolder folder;
    fs::path out = folder / "out";
    fs::path saves = folder / "saves";
    int runs = 0;
};

TEST_F(OutputFiles, ATargetOfAnotherKindIsRefusedBeforeAnythingRunsAndLeftAsItIs) {
    struct Case {
        std::vector<std::string> option;  // the option, with the target as its last word
        const NodeKind* kind;
        std::string wanted;
    };
    const std::string target = (folder / "out" / "target").string();
    std::vector<Case> cases;
    for (const NodeKind* kind : {&kFifo, &kDevice, &kFolder}) {
        cases.push_back({{"--record", target}, kind, "a regular file"});
        cases.push_back({{"--log-file", target}, kind, "a regular file"});
        cases.push_back({{"--at", "0.5", "--screenshot", target}, kind, "a regular file"});
    }
    for (const NodeKind* kind : {&kFifo, &kDevice, &kRegular})
        cases.push_back({{"--frames-dir", target}, kind, "a folder"});

    for (const Case& c : cases) {
        const std::string& option = c.option[c.option.size() - 2];
        SCOPED_TRACE(option + " on " + c.kind->name);
        fs::remove_all(out);
        fs::remove_all(saves);
        fs::create_directories(out);
        ASSERT_TRUE(c.kind->make(target)) << std::strerror(errno);

        const testing::GameRun game = run(c.option);

        EXPECT_EQ(game.exitCode, 2) << game.output;
        EXPECT_NE(game.output.find(option + " " + target + " is " + c.kind->name + ", not " + c.wanted +
                                   "; nothing was run"),
                  std::string::npos)
            << game.output;
        EXPECT_EQ(fs::symlink_status(target).type(), c.kind->type);
        EXPECT_EQ(namesIn(out), std::vector<std::string>{"target"});
        EXPECT_FALSE(fs::exists(saves)) << "the game started";
    }
}

TEST_F(OutputFiles, PicturesThatTheDiskCannotHoldAreReportedAndNeverLeftCutOff) {
    struct Case {
        const char* what;
        std::vector<std::string> options;
    };
    const Case cases[] = {
        {"a screenshot", {"--screenshot", (folder / "out" / "shot.png").string(), "--at", "0.2"}},
        {"a picture sequence", {"--frames-dir", (folder / "out").string(), "--every", "0.2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(out);
        fs::create_directories(out);
        testing::GameRun game;
        {
            // Room for the save and the console's lines, not for a 1280x720 picture.
            const testing::FileSizeLimit nearlyFull(48 * 1024);
            game = run(c.options, true, "0.5");
        }
        EXPECT_EQ(game.exitCode, 1) << game.output;
        EXPECT_NE(game.output.find("cannot write PNG " + out.string()), std::string::npos) << game.output;
        EXPECT_NE(game.output.find("File too large"), std::string::npos) << game.output;
        EXPECT_EQ(namesIn(out), std::vector<std::string>{})
            << "a cut-off picture, or its temp file, was left";
    }
}

TEST_F(OutputFiles, TheLogFileHoldsEachLineWhileTheGameStillRuns) {
    const fs::path log = folder / "railguard.log";
    testing::GameProcess game({"--headless", "--no-render", "--seconds", "100000", "--save-dir",
                               saves.string(), "--log-file", log.string()},
                              folder / "game.out");
    ASSERT_TRUE(game.waitForOutput("the saved game is")) << game.output();
    // The game goes on running; what it has logged is in the file already, with nothing flushed
    // at an exit. (The wait is only for the file system to show it, never a time limit.)
    std::string written;
    for (int i = 0; i < 500 && written.find("the saved game is") == std::string::npos; ++i) {
        std::this_thread::sleep_for(10ms);
        written = TempFolder::read(log);
    }
    EXPECT_NE(written.find("random seed"), std::string::npos) << written;
    EXPECT_NE(written.find("the saved game is " + (saves / "GameStateData.plist").string()),
              std::string::npos)
        << written;
    game.signal(SIGKILL);
    game.wait();
    EXPECT_NE(TempFolder::read(log).find("the saved game is"), std::string::npos)
        << "a killed run keeps its log";
}

// ESC, BEL and CR in every name the game quotes back reach the log as visible escapes: a name
// must never retitle the terminal, ring it, or overwrite a line.
TEST_F(OutputFiles, EveryQuotedNameReachesTheLogPrintable) {
    const std::string hostile = "x\x1b]0;owned\x07\rend";
    const std::string shown = "x\\x1b]0;owned\\x07\\rend";
    const std::string missing = (folder / "missing").string();
    TempFolder::write(folder / "plain", "a file where a folder should be");
    ASSERT_TRUE(kFifo.make((folder / hostile).string() + ".fifo"));
    struct Case {
        const char* what;
        std::vector<std::string> options;
        bool render;
        std::string expected;  // the line's words before the name
    };
    const Case cases[] = {
        {"--scene", {"--scene", hostile}, false, "cannot load scene \"" + shown},
        {"--save-dir that cannot be made",
         {"--save-dir", (folder / "plain").string() + "/" + hostile},
         false,
         "Cannot create the save folder " + (folder / "plain").string() + "/" + shown},
        {"--save-dir named in the log",
         {"--save-dir", (folder / hostile).string()},
         false,
         "the saved game is " + folder.path().string() + "/" + shown},
        {"--record",
         {"--record", missing + "/" + hostile},
         false,
         "cannot write the input recording: Cannot create a temporary file for " + missing + "/" + shown},
        {"--log-file",
         {"--log-file", missing + "/" + hostile},
         false,
         "cannot open " + missing + "/" + shown},
        {"--screenshot",
         {"--screenshot", missing + "/" + hostile, "--at", "0.1"},
         true,
         "cannot write PNG " + missing + "/" + shown},
        {"--frames-dir",
         {"--frames-dir", missing + "/" + hostile},
         true,
         "cannot write PNG " + missing + "/" + shown},
        {"a refused target",
         {"--record", (folder / hostile).string() + ".fifo"},
         false,
         "--record " + folder.path().string() + "/" + shown + ".fifo is a FIFO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"--headless", "--seconds", "0.3"};
        if (!c.render) args.push_back("--no-render");
        if (std::string(c.what).rfind("--save-dir", 0) != 0)
            args.insert(args.end(), {"--save-dir", saves.string()});
        args.insert(args.end(), c.options.begin(), c.options.end());
        const testing::GameRun game = testing::runGame(args, folder / ("run" + std::to_string(++runs)));
        EXPECT_NE(game.output.find(c.expected), std::string::npos) << game.output;
        for (const char raw : {'\x1b', '\x07', '\r'}) {
            EXPECT_EQ(game.output.find(raw), std::string::npos)
                << "a raw control byte " << int(raw) << " in\n"
                << game.output;
        }
    }
}

}  // namespace
}  // namespace rg
