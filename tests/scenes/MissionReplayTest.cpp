// A whole mission recorded and replayed through the real executable: the autoplay player plays
// from a fresh save with a fixed seed until its first mission has ended and been paid, and the
// recording of its input, replayed with the same seed on another fresh save, ends that mission
// with the same kills, shots, damage and reward and leaves the same saved game.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/engine/core/TempFolder.h"
#include "tests/scenes/GameProcess.h"

namespace rg {
namespace {

using testing::TempFolder;

constexpr const char* kSeed = "20261225";
constexpr const char* kSeconds = "240";

// The saved game without the energy and its refill moment: those follow the wall clock, which a
// replay does not repeat.
std::string saveWithoutClock(const std::filesystem::path& file) {
    static const std::regex clock("(<key>energy(Timer)?</key>\\s*<[a-z]+>)[^<]*");
    return std::regex_replace(TempFolder::read(file), clock, "$1");
}

// What the first match of the pattern in the output captured; empty when nothing matches.
std::vector<std::string> captured(const std::string& output, const char* pattern) {
    std::smatch match;
    if (!std::regex_search(output, match, std::regex(pattern))) return {};
    return {match.begin() + 1, match.end()};
}

TEST(MissionReplay, TheRecordingOfAPlayedMissionEndsItTheSameWayAndSavesTheSameGame) {
    TempFolder folder;
    const std::string recording = (folder.path() / "mission.rec").string();
    const auto play = [&](const std::string& name, std::vector<std::string> args) {
        const std::string saves = (folder.path() / name).string();
        args.insert(args.begin(), {"--headless", "--no-render", "--seed", kSeed, "--seconds", kSeconds,
                                   "--save-dir", saves});
        return testing::runGame(args, folder.path() / name);
    };

    const testing::GameRun played = play("played", {"--autoplay", "--record", recording});
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const std::vector<std::string> end =
        captured(played.output,
                 "autoplay ([0-9.]+)s \\(real [0-9.]+s\\): mission (?:won|failed) \\(kills ([0-9]+), "
                 "shots ([0-9]+), damage ([0-9]+), reward ([0-9]+)\\)");
    ASSERT_EQ(end.size(), 5u) << "the first mission ended within " << kSeconds << " s:\n" << played.output;
    const std::vector<std::string> figures(end.begin() + 1, end.end());
    EXPECT_NE(figures[0], "0") << "the mission was played, not sat out";

    // The end menu is up for a moment before the player answers it: the mission's figures are
    // final there.
    const std::string atTheEnd = std::to_string(std::stod(end[0]) - 0.2);
    const testing::GameRun replayed =
        play("replayed", {"--input-script", recording, "--dump-scene-at", atTheEnd});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(
        captured(
            replayed.output,
            "- GameManager .*state=ended .*kills=([0-9]+) shots=([0-9]+) damage=([0-9]+) reward=([0-9]+)"),
        figures)
        << "kills, shots, damage and reward of the replay's mission at " << atTheEnd << " s:\n"
        << replayed.output;

    const std::string save = saveWithoutClock(folder.path() / "played" / "GameStateData.plist");
    const std::string shipped =
        saveWithoutClock(std::filesystem::path(RAILGUARD_BINARY_DIR) / "content" / "GameStateData.plist");
    ASSERT_NE(save, shipped) << "the mission's end is in the save";
    EXPECT_EQ(saveWithoutClock(folder.path() / "replayed" / "GameStateData.plist"), save);
}

}  // namespace
}  // namespace rg
