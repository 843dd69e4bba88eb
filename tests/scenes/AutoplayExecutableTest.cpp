// The real executable left to play itself with --autoplay from a fresh save folder, as the
// soak and the balance check start it: it plays from the start-up screen into the missions and
// wins, and the save it leaves holds the pay, the experience and the missions opened. With a
// fixed seed it plays the same way every time, and the recording of its input replays its game.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/plist/PlistValue.h"
#include "game/data/DataDocument.h"
#include "game/data/UpgradeType.h"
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

// The player's decisions, in order, without the log's wall-clock stamps.
std::vector<std::string> decisions(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        const std::size_t at = line.find("autoplay ");
        if (at != std::string::npos) lines.push_back(line.substr(at));
    }
    return lines;
}

// The lines of the dump's game controller and mission manager: money, XP, the selected mission,
// the mission's kills, shots, damage and reward.
std::string gameFigures(const std::string& output) {
    std::string figures;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.find("- GlobalGameController ") != std::string::npos || line.find("- GameManager ") != std::string::npos)
            figures += line.substr(line.find("- ")) + "\n";
    }
    return std::regex_replace(figures, std::regex(" energy=[0-9]+"), "");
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
    // The soak and the balance check read the outcome lines and the starts: they keep their form.
    const std::regex outcome(R"(autoplay [0-9]+\.[0-9]s \(real [0-9]+\.[0-9]s\): mission (won|failed) \(kills [0-9]+, )"
                             R"(shots [0-9]+, damage [0-9]+, train damage [0-9]+, reward [0-9]+\); back to the missions window)");
    const std::regex start(R"(autoplay [0-9.]+s \(real [0-9.]+s\): start mission [0-9]+-[a-z]+-[0-9]+ ".+" \(energy )");
    int starts = 0, outcomes = 0;
    for (const std::string& line : decisions(run.output)) {
        if (line.find(": start mission ") != std::string::npos) {
            ++starts;
            EXPECT_TRUE(std::regex_search(line, start)) << line;
        }
        if (line.find(": mission won") != std::string::npos || line.find(": mission failed") != std::string::npos) {
            ++outcomes;
            EXPECT_TRUE(std::regex_search(line, outcome)) << line;
        }
    }
    EXPECT_GE(outcomes, 2) << "mission after mission";
    EXPECT_GE(starts, outcomes) << "every outcome follows its start";
    EXPECT_EQ(run.output.find("leaving it"), std::string::npos) << "the player was never stuck:\n" << run.output;

    const plist::TablePtr shipped =
        readDataDocument((std::filesystem::path(RAILGUARD_BINARY_DIR) / "content/GameStateData.plist").string());
    const plist::TablePtr save = readDataDocument((saves / "GameStateData.plist").string());
    EXPECT_GE(standardMissionsOpen(*save), 2);
    EXPECT_GT(integerIn(*save, "money"), integerIn(*shipped, "money"));
    EXPECT_GT(integerIn(*save, "xp"), integerIn(*shipped, "xp"));
}

int upgradeLevel(const plist::Table& save, const char* rifle, const char* code) {
    const plist::TablePtr upgraded = save.at("upgradedWeapons").table();
    if (!upgraded || !upgraded->contains(rifle)) return 0;
    return std::stoi(*upgraded->at(rifle).table()->at(code).text());
}

// The player spends its money by taps from a fresh save: the upgrades it buys are in the save, the
// money it lost is what the log says it paid (less the pay it won), and a restart keeps them.
TEST(AutoplayExecutable, BuysUpgradesByTapsAndTheSaveKeepsThemAcrossARestart) {
    testing::TempFolder folder;
    const std::filesystem::path saves = folder.path() / "save";
    const testing::GameRun run = testing::runGame(
        {"--headless", "--no-render", "--autoplay", "--seconds", "60", "--save-dir", saves.string()},
        folder.path() / "first");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("tap UPGRADES for the rifle's steps"), std::string::npos) << run.output;

    long paid = 0, pay = 0;
    int steps = 0;
    const std::regex bought(R"(: bought the M24's [A-Za-z]+ step [0-9]+ for ([0-9]+) money)");
    const std::regex won(R"(: mission won \(.*reward ([0-9]+)\))");
    for (const std::string& line : decisions(run.output)) {
        std::smatch m;
        if (std::regex_search(line, m, bought)) {
            paid += std::stol(m[1]);
            ++steps;
        }
        if (std::regex_search(line, m, won)) pay += std::stol(m[1]);
    }
    ASSERT_GE(steps, 1) << run.output;
    const plist::TablePtr shipped =
        readDataDocument((std::filesystem::path(RAILGUARD_BINARY_DIR) / "content/GameStateData.plist").string());
    const plist::TablePtr save = readDataDocument((saves / "GameStateData.plist").string());
    EXPECT_EQ(integerIn(*save, "money"), integerIn(*shipped, "money") - paid + pay);
    const int muzzle = upgradeLevel(*save, "M24", "bu");
    EXPECT_GE(muzzle, 1) << "the first step the log names";

    const testing::GameRun restart =
        testing::runGame({"--headless", "--no-render", "--seconds", "3", "--save-dir", saves.string()},
                         folder.path() / "second");
    ASSERT_EQ(restart.exitCode, 0) << restart.output;
    const plist::TablePtr kept = readDataDocument((saves / "GameStateData.plist").string());
    EXPECT_EQ(upgradeLevel(*kept, "M24", "bu"), muzzle);
    EXPECT_EQ(integerIn(*kept, "money"), integerIn(*save, "money"));
}

// What a save holds that a player bought: the owned rifles and vehicles, and each rifle's
// upgrade levels by code.
struct Owned {
    std::set<std::string> items;
    std::map<std::string, int> levels;  // "M24 bu" -> 2
};

Owned ownedIn(const plist::Table& save) {
    Owned owned;
    for (const auto& [key, value] : *save.at("isBought").table()) owned.items.insert(key);
    for (const auto& [rifle, codes] : *save.at("upgradedWeapons").table()) {
        for (const auto& [code, level] : *codes.table()) {
            if (const std::string* text = level.text()) owned.levels[rifle + " " + code] = std::stoi(*text);
        }
    }
    return owned;
}

// An hour of game time from a fresh save, played as four quarter-hours on one save folder with
// the game started afresh for each, as a player comes back to it. Across the hour the player buys
// upgrades and wins mission 10 or later; after every restart it still owns everything it owned
// and everything the log says it bought, and no upgrade level has fallen.
TEST(AutoplayExecutable, AnHourOfCampaignWinsMissionTenAndKeepsEveryPurchaseAcrossRestarts) {
    testing::TempFolder folder;
    const std::filesystem::path saves = folder.path() / "save";
    const std::regex step(R"(: bought the (.+)'s ([A-Za-z]+) step ([0-9]+) for [0-9]+ money)");
    const std::regex item(R"(: bought the ([^']+) for [0-9]+ money)");
    std::map<std::string, std::string> codes;  // "Muzzle" -> "bu"
    for (UpgradeType type : kAllUpgradeTypes) codes[upgradeTypeName(type)] = std::string(*upgradeCode(type));
    Owned before;
    int steps = 0;
    for (int quarter = 1; quarter <= 4; ++quarter) {
        SCOPED_TRACE(quarter);
        const std::string name = "quarter" + std::to_string(quarter);
        testing::GameProcess game({"--headless", "--no-render", "--autoplay", "--seconds", "900", "--save-dir",
                                   saves.string()},
                                  folder.path() / (name + ".out"));
        // Far beyond the few seconds a quarter-hour takes, so that only a hung game trips it.
        ASSERT_EQ(game.wait(std::chrono::seconds(600)), 0) << game.output();
        const plist::TablePtr save = readDataDocument((saves / "GameStateData.plist").string());
        const Owned now = ownedIn(*save);
        for (const std::string& owned : before.items) EXPECT_TRUE(now.items.contains(owned)) << owned << " was lost";
        for (const auto& [slot, level] : before.levels)
            EXPECT_GE(now.levels.contains(slot) ? now.levels.at(slot) : 0, level) << slot << " fell";
        for (const std::string& line : decisions(game.output())) {
            std::smatch m;
            if (std::regex_search(line, m, step)) {
                ++steps;
                const std::string slot = m[1].str() + " " + codes[m[2].str()];
                EXPECT_GE(now.levels.contains(slot) ? now.levels.at(slot) : 0, std::stoi(m[3])) << line;
            } else if (std::regex_search(line, m, item)) {
                EXPECT_TRUE(now.items.contains(m[1].str())) << line;
            }
        }
        before = now;
    }
    EXPECT_GE(steps, 5) << "upgrade steps bought in the hour";
    const plist::TablePtr save = readDataDocument((saves / "GameStateData.plist").string());
    EXPECT_GE(standardMissionsOpen(*save), 11) << "mission 10 won, so 11 is open";
}

// The human-paced player, as a new player: a fresh save, seeds 1 to 5. It wins the first mission
// nearly every time, no advert comes before that mission is over, and the log and the dump say
// who played.
TEST(AutoplayExecutable, TheHumanSkillWinsTheFirstMissionFromAFreshSaveWithNoAdvertBeforeItsEnd) {
    testing::TempFolder folder;
    int wins = 0;
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        const std::string name = "seed" + std::to_string(seed);
        const testing::GameRun run = testing::runGame(
            {"--headless", "--no-render", "--autoplay", "--autoplay-skill", "human", "--seed", std::to_string(seed),
             "--seconds", "120", "--save-dir", (folder.path() / name).string(), "--dump-scene-at", "20"},
            folder.path() / name);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_NE(run.output.find("start mission 1-standard-1"), std::string::npos) << run.output;
        std::smatch outcome;
        ASSERT_TRUE(std::regex_search(run.output, outcome, std::regex(R"(\(real [0-9.]+s\): mission (won|failed) )")))
            << run.output;
        if (outcome[1] == "won") ++wins;
        EXPECT_EQ(outcome.prefix().str().find("ads: showing"), std::string::npos)
            << "an advert before the first mission ended:\n" << run.output;
        EXPECT_NE(run.output.find("on the mission screen (DinoIsland), playing as the human"), std::string::npos);
        EXPECT_NE(run.output.find("- AutoplayPlayer skill=human "), std::string::npos) << "the dump says so";
    }
    EXPECT_GE(wins, 4) << "mission 1 won with the starting rifle";
}

TEST(AutoplayExecutable, AFixedSeedPlaysTheSameGameAndItsRecordingReplaysIt) {
    testing::TempFolder folder;
    const auto play = [&](const std::string& name, std::vector<std::string> more) {
        std::vector<std::string> args = {"--headless", "--no-render",     "--seed", "20261224", "--seconds", "75",
                                         "--save-dir", (folder.path() / name).string(), "--dump-scene-at",   "74"};
        args.insert(args.end(), more.begin(), more.end());
        return testing::runGame(args, folder.path() / name);
    };
    const std::string recording = (folder.path() / "first.rec").string();
    const testing::GameRun first = play("first", {"--autoplay", "--record", recording});
    const testing::GameRun second = play("second", {"--autoplay"});
    const testing::GameRun replay = play("replay", {"--input-script", recording});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ASSERT_EQ(replay.exitCode, 0) << replay.output;

    const std::vector<std::string> played = decisions(first.output);
    ASSERT_GT(played.size(), 20u) << "the player got into a mission";
    EXPECT_EQ(decisions(second.output), played) << "the same seed, the same decisions";
    const std::string figures = gameFigures(first.output);
    ASSERT_NE(figures.find("GameManager"), std::string::npos) << "the dump is taken in a mission";
    EXPECT_EQ(gameFigures(replay.output), figures) << "the recording alone plays the same mission";
}

}  // namespace
}  // namespace rg
