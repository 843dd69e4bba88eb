// Whole missions recorded and replayed through the real executable: the autoplay player plays
// from a fresh save with a fixed seed through several missions, won and lost, and the recording
// of its input, replayed with the same seed on another fresh save, ends each of them with the
// same kills, shots, damage, train damage and reward and leaves the same saved game.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "tests/engine/core/TempFolder.h"
#include "tests/scenes/GameProcess.h"

namespace rg {
namespace {

using testing::TempFolder;

constexpr const char* kSeed = "5";  // its sixth standard mission is lost to the dinosaurs reaching the train
constexpr const char* kSeconds = "450";

// The saved game without the energy and its refill moment: those follow the wall clock, which a
// replay does not repeat.
std::string saveWithoutClock(const std::filesystem::path& file) {
    static const std::regex clock("(<key>energy(Timer)?</key>\\s*<[a-z]+>)[^<]*");
    return std::regex_replace(TempFolder::read(file), clock, "$1");
}

// A mission's end as the player's log line gives it: the game time the end menu was answered,
// and "kills K, shots S, damage D, train damage T, reward R".
struct MissionEnd {
    double at = 0;
    std::string figures;
};

std::vector<MissionEnd> missionEnds(const std::string& log) {
    static const std::regex line(
        "autoplay ([0-9.]+)s \\(real [0-9.]+s\\): mission (?:won|failed) \\((kills [0-9]+, "
        "shots [0-9]+, damage [0-9]+, train damage [0-9]+, reward [0-9]+)\\)");
    std::vector<MissionEnd> ends;
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it)
        ends.push_back({std::stod((*it)[1]), (*it)[2]});
    return ends;
}

// The same figures read from each scene dump of the output, in the order of the dumps: the
// mission manager's counts and the train's damage bar (full at 100).
std::vector<std::string> dumpedFigures(const std::string& output) {
    static const std::regex manager(
        "- GameManager .*state=ended .*kills=([0-9]+) shots=([0-9]+) damage=([0-9]+) "
        "reward=([0-9]+)");
    static const std::regex bar(
        "Train/Damage Bar \\[[^\\n]*\\n(?:[^\\n]*\\n)*?\\s*- Slider value=([-0-9.e+]+)");
    std::vector<std::string> figures;
    const std::string marker = "--- scene dump at ";
    for (std::size_t at = output.find(marker); at != std::string::npos;) {
        const std::size_t next = output.find(marker, at + marker.size());
        const std::string dump = output.substr(at, next == std::string::npos ? std::string::npos : next - at);
        std::smatch counts, train;
        if (std::regex_search(dump, counts, manager) && std::regex_search(dump, train, bar)) {
            char damage[32];
            std::snprintf(damage, sizeof damage, "%.0f", 100.0 - std::stod(train[1]));
            figures.push_back("kills " + counts[1].str() + ", shots " + counts[2].str() + ", damage " +
                              counts[3].str() + ", train damage " + damage + ", reward " + counts[4].str());
        } else {
            figures.push_back("no ended mission in the dump");
        }
        at = next;
    }
    return figures;
}

TEST(MissionReplay, TheRecordingOfPlayedMissionsEndsEachTheSameWayAndSavesTheSameGame) {
    TempFolder folder;
    const std::string recording = (folder.path() / "missions.rec").string();
    const auto play = [&](const std::string& name, std::vector<std::string> args) {
        const std::string saves = (folder.path() / name).string();
        args.insert(args.begin(), {"--headless", "--no-render", "--seed", kSeed, "--seconds", kSeconds,
                                   "--save-dir", saves});
        return testing::runGame(args, folder.path() / name);
    };

    const testing::GameRun played = play("played", {"--autoplay", "--record", recording});
    ASSERT_EQ(played.exitCode, 0) << played.output;
    const std::vector<MissionEnd> ends = missionEnds(played.output);
    ASSERT_GE(ends.size(), 3u) << "missions ended within " << kSeconds << " s:\n" << played.output;
    std::vector<std::string> expected;
    bool trainHit = false;
    for (const MissionEnd& end : ends) {
        expected.push_back(end.figures);
        trainHit = trainHit || end.figures.find("train damage 0,") == std::string::npos;
    }
    EXPECT_TRUE(trainHit) << "a mission in which the dinosaurs hit the train, so its damage is compared";

    // The end menu is up for a moment before the player answers it: the mission's figures are
    // final there.
    std::vector<std::string> replay = {"--input-script", recording};
    for (const MissionEnd& end : ends)
        replay.insert(replay.end(), {"--dump-scene-at", std::to_string(end.at - 0.2)});
    const testing::GameRun replayed = play("replayed", replay);
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(dumpedFigures(replayed.output), expected);

    const std::string save = saveWithoutClock(folder.path() / "played" / "GameStateData.plist");
    const std::string shipped =
        saveWithoutClock(std::filesystem::path(RAILGUARD_BINARY_DIR) / "content" / "GameStateData.plist");
    ASSERT_NE(save, shipped) << "the missions' ends are in the save";
    EXPECT_EQ(saveWithoutClock(folder.path() / "replayed" / "GameStateData.plist"), save);
}

}  // namespace
}  // namespace rg
