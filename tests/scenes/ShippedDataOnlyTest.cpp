// The real game boots and plays on a copy of its shipped data alone: the fonts it draws with come
// from that copy, and a copy without them draws no text rather than borrowing the system's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/core/TempFolder.h"
#include "tests/scenes/GameProcess.h"

namespace rg {
namespace {

using testing::TempFolder;

const std::filesystem::path kShipped = std::filesystem::path(RAILGUARD_BINARY_DIR) / "content";
constexpr const char* kNoText = "text will not be drawn";

TEST(ShippedDataOnly, TheGameBootsAndPlaysOnACopyOfItsDataAndDrawsWithItsOwnFonts) {
    TempFolder folder;
    const std::filesystem::path data = folder / "content";
    std::filesystem::copy(kShipped, data, std::filesystem::copy_options::recursive);
    // A small window: the text is drawn all the same, and software rendering stays quick.
    const auto play = [&](const std::string& name, const char* seconds) {
        return testing::runGame({"--headless", "--autoplay", "--seed", "3", "--window", "384x216", "--data",
                                 data.string(), "--save-dir", (folder / ("save-" + name)).string(), "--seconds",
                                 seconds},
                                folder / name);
    };

    const testing::GameRun played = play("with-fonts", "30");
    EXPECT_EQ(played.exitCode, 0) << played.output;
    EXPECT_EQ(played.output.find(kNoText), std::string::npos) << played.output;
    EXPECT_EQ(played.output.find("cannot load"), std::string::npos) << played.output;
    EXPECT_NE(played.output.find("on the mission screen"), std::string::npos) << played.output;

    std::filesystem::remove_all(data / "fonts");
    const testing::GameRun bare = play("without-fonts", "1");
    EXPECT_NE(bare.output.find(kNoText), std::string::npos) << bare.output;
    EXPECT_NE(bare.output.find("fonts/DejaVuSans"), std::string::npos) << "the message names the file";
}

}  // namespace
}  // namespace rg
