// A recorded run replayed: the game started headless on a fresh save with a fixed seed and the
// simulated clock, walked by a script through the start-up screen and every window of the main
// menu while --record writes it down, then started again on another fresh save playing that
// recording. Both runs end in the same scene, byte for byte, and leave the same saved game.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/core/Clock.h"
#include "scenes/SceneCatalog.h"
#include "tests/engine/core/TempFolder.h"

namespace rg {
namespace {

using testing::TempFolder;

// The same walk as a tester's script: consent, then every window and back, a drag on the way and
// Escape to step back.
constexpr const char* kWalk =
    "6 tap \"IntroScene/Canvas/Consent Panel/Agree\"\n"
    "18 tap \"MainMenu/Canvas/Main Menu/Actions/Play\"\n"
    "19 tap \"MainMenu/Canvas/Status Menu/Actions/Upgrades\"\n"
    "20 tap \"MainMenu/Canvas/Top Bar/Back\"\n"
    "21 tap \"MainMenu/Canvas/Status Menu/Actions/Arsenal\"\n"
    "22 drag 1400,540 600,540 0.4\n"
    "23 key Escape\n"
    "24 tap \"MainMenu/Canvas/Status Menu/Actions/Missions\"\n"
    "25 tap \"MainMenu/Canvas/Top Bar/Back\"\n"
    "26 tap \"MainMenu/Canvas/Top Bar/Back\"\n"
    "27 tap \"MainMenu/Canvas/Main Menu/Actions/Vehicles\"\n"
    "28 tap \"MainMenu/Canvas/Vehicles Menu/Actions/Garage\"\n"
    "29 tap \"MainMenu/Canvas/Vehicles Menu - Garage/Actions/Repair\"\n"
    "30 press thumb 960,540 0.3\n"
    "31 key Escape\n"
    "32 key Escape\n"
    "33 tap \"MainMenu/Canvas/Top Bar/Back\"\n";

struct Played {
    int exitCode = -1;
    std::string dumps;  // what the run printed for --dump-scene-at
    std::string save;   // GameStateData.plist at the end
    std::string settings;
    std::string recording;
};

class Replay : public ::testing::Test {
  protected:
    // One whole run of the game in this process, as the executable runs it.
    Played play(const std::string& name, const std::filesystem::path& script) {
        const std::filesystem::path saves = folder / name;
        const std::filesystem::path recording = folder / (name + ".recording");
        const std::string data = std::string(RAILGUARD_BINARY_DIR) + "/content";
        const std::vector<std::string> args = {
            "railguard", "--headless", "--no-render", "--seconds", "36", "--seed", "1234", "--data", data,
            "--save-dir", saves.string(), "--input-script", script.string(), "--record", recording.string(),
            // Mid-way through the last window's slide, where a frame's difference shows.
            "--dump-scene-at", "33.1", "--dump-scene-at", "36"};
        std::vector<const char*> argv;
        for (const std::string& a : args) argv.push_back(a.c_str());
        std::ostringstream ignored;
        ParsedCommandLine parsed =
            CommandLine::parse(static_cast<int>(argv.size()), argv.data(), ignored, ignored);
        EXPECT_FALSE(parsed.exitCode);
        Played played;
        {
            Application app(std::move(parsed.options), "railguard");
            const ScopedClock installed(app.engine(), clock);
            registerGameScenes();
            std::ostringstream out;
            played.exitCode = app.run(out);
            played.dumps = out.str();
        }
        played.save = TempFolder::read(saves / "GameStateData.plist");
        played.settings = TempFolder::read(saves / "settings.cfg");
        played.recording = TempFolder::read(recording);
        return played;
    }

    TempFolder folder;
    FakeClock clock{std::chrono::system_clock::time_point(std::chrono::seconds(1'709'294'400))};
};

TEST_F(Replay, ARecordedWalkThroughTheMenusReplaysToTheSameSceneAndTheSameSave) {
    const std::filesystem::path walk = folder / "walk.txt";
    TempFolder::write(walk, kWalk);
    const Played original = play("original", walk);
    ASSERT_EQ(original.exitCode, 0);
    ASSERT_NE(original.dumps.find("scene \"MainMenu\""), std::string::npos) << "the walk reached the menu";
    EXPECT_EQ(
        original.recording.rfind("# railguard input recording: seed 1234, start scene \"IntroScene\"\n", 0),
        0u)
        << original.recording;

    const std::filesystem::path recording = folder / "original.recording";
    const Played replay = play("replay", recording);
    ASSERT_EQ(replay.exitCode, 0);
    EXPECT_EQ(replay.dumps, original.dumps);
    EXPECT_EQ(replay.save, original.save);
    EXPECT_EQ(replay.settings, original.settings);
    EXPECT_EQ(replay.recording, original.recording) << "a recording's replay records as the recording";
}

}  // namespace
}  // namespace rg
