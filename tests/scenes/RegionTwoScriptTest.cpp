// Region 2 through the real executable, as a player reaches it: from a save in which every
// standard mission of region 1 is won, an input script opens the missions window, picks region 2
// and its first mission and starts it through the requirements pop-up; the mission's own scene
// plays it, and its energy is spent.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/plist/PlistValue.h"
#include "game/data/DataDocument.h"
#include "tests/engine/core/TempFolder.h"
#include "tests/engine/plist/PlistTrees.h"
#include "tests/scenes/GameProcess.h"

namespace rg {
namespace {

using testing::TempFolder;

const std::filesystem::path kContent = std::filesystem::path(RAILGUARD_SOURCE_DIR) / "content";

// The shipped template as the game writes it once 1-standard-22 is won: region 1's standard
// progress at 22, region 2's standard missions open at their first.
std::string regionOneWon() {
    plist::TablePtr root = readDataDocument((kContent / "GameStateData.plist").string());
    const plist::ListPtr regions = root->at("levelStatus").list();
    const plist::TablePtr one = regions->at(1).table()->at("standard").table();
    one->insert_or_assign("number", std::string("22"));
    one->insert_or_assign("lock", false);
    regions->at(2).table()->at("standard").table()->insert_or_assign("lock", false);
    return plist::testing::writtenText(*root);
}

TEST(RegionTwoScript, FromASaveWithRegionOneWonAScriptOpensRegionTwoAndStartsItsFirstMission) {
    TempFolder folder;
    const std::filesystem::path saves = folder / "saves";
    std::filesystem::create_directories(saves);
    TempFolder::write(saves / "GameStateData.plist", regionOneWon());
    const std::string window = "MainMenu/Canvas/Missions Menu/";
    const std::vector<std::string> lines = {
        "6 tap \"IntroScene/Canvas/Consent Panel/Agree\"",
        "20 tap \"MainMenu/Canvas/Main Menu/Actions/Play\"",
        "21 tap \"MainMenu/Canvas/Status Menu/Actions/Missions\"",
        "22.5 tap \"" + window + "Regions/Region 1\"",
        "23.5 tap \"" + window + "Regions/Region 2\"",
        "24.5 tap \"" + window + "Body/Missions/Content/Level 1\"",
        "25.5 tap \"" + window + "Body/Start/Start Button\"",
        // The new player's rifle falls short of region 2: the pop-up's START plays it anyway.
        "26.5 tap \"MainMenu/Canvas/Requirements Pop-up/Panel/Start\"",
    };
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    TempFolder::write(folder / "region2.txt", script);

    const testing::GameRun run = testing::runGame(
        {"--headless", "--no-render", "--save-dir", saves.string(), "--seconds", "29", "--input-script",
         (folder / "region2.txt").string(), "--dump-scene-at", "25", "--dump-scene-at", "28.5"},
        folder / "run");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::size_t second = run.output.find("--- scene dump at 28.5");
    ASSERT_NE(second, std::string::npos) << run.output;
    const std::string before = run.output.substr(0, second);
    const std::string after = run.output.substr(second);
    const std::size_t shown = before.find("MissionsMenuUI selected=2-standard-1 ");
    ASSERT_NE(shown, std::string::npos) << "region 2's first mission, chosen in the window";
    EXPECT_NE(before.find("region=2/2 (open) page=1/3", shown), std::string::npos);
    EXPECT_NE(after.find("scene \"2-standard-1\""), std::string::npos) << "its own scene plays it";
    EXPECT_NE(after.find("GameManager level=0 state=cutscene"), std::string::npos);
    EXPECT_NE(after.find("energy=8 xp=0 level=1 selected=2-standard-1"), std::string::npos)
        << "its two energy points spent";
}

}  // namespace
}  // namespace rg
