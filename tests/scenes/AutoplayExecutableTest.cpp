// The real executable left to play itself with --autoplay from a fresh save folder, as the
// soak and the balance check start it: it plays from the start-up screen into the missions and
// wins, and the save it leaves holds the pay, the experience and the missions opened.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/plist/PlistValue.h"
#include "game/data/DataDocument.h"
#include "tests/engine/core/TempFolder.h"
#include "tests/scenes/GameProcess.h"

namespace rg {
namespace {

int integerIn(const plist::Table& save, const char* key) {
    const int32_t* value = save.at(key).integer();
    return value ? *value : -1;
}

int standardMissionsOpen(const plist::Table& save) {
    const plist::TablePtr region = (*save.at("levelStatus").list())[1].table();
    return std::stoi(*region->at("standard").table()->at("number").text());
}

TEST(AutoplayExecutable, PlaysFromTheStartUpScreenIntoTheMissionsAndWins) {
    testing::TempFolder folder;
    const std::filesystem::path saves = folder.path() / "save";
    const testing::GameRun run = testing::runGame(
        {"--headless", "--no-render", "--autoplay", "--seconds", "240", "--save-dir", saves.string()},
        folder.path() / "game");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::smatch won;
    EXPECT_TRUE(std::regex_search(run.output, won, std::regex("autoplay .*: mission won \\(kills [1-9]")))
        << "a mission won with kills, in the log";
    EXPECT_EQ(run.output.find("leaving it"), std::string::npos) << "the player was never stuck:\n" << run.output;

    const plist::TablePtr shipped =
        readDataDocument((std::filesystem::path(RAILGUARD_BINARY_DIR) / "content/GameStateData.plist").string());
    const plist::TablePtr save = readDataDocument((saves / "GameStateData.plist").string());
    EXPECT_GE(standardMissionsOpen(*save), 2);
    EXPECT_GT(integerIn(*save, "money"), integerIn(*shipped, "money"));
    EXPECT_GT(integerIn(*save, "xp"), integerIn(*shipped, "xp"));
}

}  // namespace
}  // namespace rg
