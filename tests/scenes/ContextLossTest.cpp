// The OpenGL ES context taken away in the middle of a mission, as Android may do to an app: the
// real game, autoplayed with a fixed seed, once as it is and once losing its context twice while
// the dinosaurs come. Every GPU resource is made again, so the pictures after the losses are
// those of the run that lost nothing, and the game plays on to the same state.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/core/TempFolder.h"
#include "tests/scenes/GameProcess.h"
#include "tests/scenes/PictureDifference.h"

namespace rg {
namespace {

using testing::TempFolder;

const std::filesystem::path kShipped = std::filesystem::path(RAILGUARD_BINARY_DIR) / "content";
constexpr const char* kRebuilt = "made again in a new one";

// The run's scene dump, without the log's lines (they carry wall-clock stamps).
std::string sceneDump(const std::string& output) {
    const std::size_t start = output.find("--- scene dump at ");
    if (start == std::string::npos) return {};
    std::istringstream in(output.substr(start));
    std::string dump;
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("[")) dump += line + "\n";
    }
    return dump;
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(ContextLoss, MidMissionEveryGpuResourceIsMadeAgainAndThePictureAndTheGameGoOnUnchanged) {
    TempFolder folder;
    // By 33 s the autoplayer is in the first mission, shooting raptors under the HUD.
    const std::vector<std::string> moments = {"33.05", "34"};
    const auto start = [&](const std::string& name, std::vector<std::string> extra) {
        std::vector<std::string> args = {"--headless", "--autoplay", "--seed", "3", "--window", "384x216",
                                         "--data", kShipped.string(), "--save-dir", (folder / name).string(),
                                         "--seconds", "34.5", "--dump-scene-at", "34"};
        for (const std::string& at : moments) {
            args.insert(args.end(), {"--screenshot", (folder / (name + "-" + at + ".png")).string(), "--at", at});
        }
        args.insert(args.end(), extra.begin(), extra.end());
        return std::make_unique<testing::GameProcess>(args, folder / (name + ".out"));
    };
    // Both at once: each is a minute of software rendering on its own.
    auto kept = start("kept", {});
    auto lost = start("lost", {"--lose-gl-context-at", "33", "--lose-gl-context-at", "33.5"});
    const std::chrono::seconds wait(240);
    ASSERT_EQ(kept->wait(wait), 0) << kept->output();
    ASSERT_EQ(lost->wait(wait), 0) << lost->output();
    const std::string keptOutput = kept->output();
    const std::string lostOutput = lost->output();

    EXPECT_EQ(count(lostOutput, kRebuilt), 2u) << lostOutput;
    EXPECT_EQ(count(keptOutput, kRebuilt), 0u);
    EXPECT_NE(lostOutput.find("- GameManager "), std::string::npos) << "the dump is of the mission";
    const std::string dump = sceneDump(lostOutput);
    ASSERT_FALSE(dump.empty()) << lostOutput;
    EXPECT_EQ(dump, sceneDump(keptOutput)) << "the game plays on to the same state";

    for (const std::string& at : moments) {
        SCOPED_TRACE("picture at " + at + " s");
        const testing::PictureDifference d =
            testing::comparePictures(folder / ("kept-" + at + ".png"), folder / ("lost-" + at + ".png"), 2);
        ASSERT_TRUE(d.error.empty()) << d.error;
        EXPECT_LE(d.differing, d.pixels / 1000) << d.differing << " of " << d.pixels
                                                << " pixels differ, by up to " << d.largest;
    }
}

}  // namespace
}  // namespace rg
