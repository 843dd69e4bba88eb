// The saved state on disk: template round trip, layout check, first-run copy, repair and saving.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <functional>

#include "../../engine/core/TempFolder.h"
#include "DataFixtures.h"
#include "engine/core/AtomicFileWriter.h"
#include "engine/core/Clock.h"
#include "engine/core/LogCapture.h"
#include "engine/plist/PlistReader.h"
#include "engine/plist/PlistWriter.h"
#include "game/data/DataLoadError.h"
#include "game/data/GameStateFile.h"
#include "game/data/GameStateLayout.h"

namespace rg {
namespace {

using testing::TempFolder;

TEST(GameStateTemplate, SurvivesReadAndWriteAsAnEqualTree) {
    const std::string text =
        TempFolder::read(std::filesystem::path(RAILGUARD_SOURCE_DIR) / "content" / "GameStateData.plist");
    if (text.empty()) GTEST_SKIP() << "no shipped template";
    const plist::TablePtr first = parseGameState(text, "GameStateData.plist");
    const plist::ParseResult second = plist::parseDocument(plist::writeDocument(*first));
    ASSERT_TRUE(second) << second.error;
    EXPECT_TRUE(*first == *second.root);
}

TEST(GameStateLayoutCheck, AcceptsTheFixtureAndNamesEachFault) {
    using Damage = std::function<void(plist::Table & root)>;
    struct Case {
        const char* what;
        Damage damage;
        const char* message;
    };
    const auto regionOne = [](plist::Table& root) { return root.at("levelStatus").list()->at(1).table(); };
    const Case cases[] = {
        {"no gold", [](plist::Table& root) { root.erase("gold"); },
         "save, key \"gold\": missing; expected an integer"},
        {"energy as text", [](plist::Table& root) { root.insert_or_assign("energy", "10"); },
         "save, key \"energy\": expected an integer, found text \"10\""},
        {"energy timer as an integer", [](plist::Table& root) { root.insert_or_assign("energyTimer", 0); },
         "save, key \"energyTimer\": expected text, found an integer"},
        {"no equipped rifle", [](plist::Table& root) { root.erase("equippedGun"); },
         "save, key \"equippedGun\": missing; expected text"},
        {"a power-up count as text",
         [](plist::Table& root) { root.at("powerups").table()->insert_or_assign("slowmo", "2"); },
         "save, powerups, key \"slowmo\": expected an integer, found text \"2\""},
        {"ownership as a list",
         [](plist::Table& root) { root.insert_or_assign("isBought", testing::list({})); },
         "save, key \"isBought\": expected a table, found a list"},
        {"an upgrade level that is no number",
         [](plist::Table& root) {
             root.at("upgradedWeapons").table()->insert_or_assign("M24", testing::table({{"bu", "two"}}));
         },
         "save, upgradedWeapons/M24, key \"bu\": expected a whole number as text, found text \"two\""},
        {"a mission progress without its number",
         [&](plist::Table& root) { regionOne(root)->at("boss").table()->erase("number"); },
         "save, levelStatus[1]/boss, key \"number\": missing; expected a whole number as text"},
        {"a region that is no table", [](plist::Table& root) { root.at("levelStatus").list()->push_back(3); },
         "save, key \"levelStatus[2]\": expected a table, found an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plist::TablePtr root = testing::gameStateRoot();
        c.damage(*root);
        try {
            checkGameStateLayout(RecordReader(root, "save", ""));
            ADD_FAILURE() << "accepted";
        } catch (const DataLoadError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    EXPECT_NO_THROW(checkGameStateLayout(RecordReader(testing::gameStateRoot(), "save", "")));
}

// The energy service reads a timer text that is no number as "never paused"; the save around it
// must not be thrown away for it.
TEST(GameStateLayoutCheck, AcceptsAnEnergyTimerTextThatIsNoNumber) {
    plist::TablePtr root = testing::gameStateRoot();
    root->insert_or_assign("energyTimer", "soon");
    EXPECT_NO_THROW(checkGameStateLayout(RecordReader(root, "save", "")));
}

// A shipped-data folder with the fixture template and an empty persistent folder.
class GameStateFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(shipped);
        std::filesystem::create_directories(saves);
        TempFolder::write(paths.templatePath, templateText);
        clock.setNow(std::chrono::sys_days{std::chrono::year{2025} / 3 / 14} + std::chrono::hours{9} +
                     std::chrono::minutes{26} + std::chrono::seconds{53});
    }

    // A saved state that differs from the template in its gold.
    static std::string stateWithGold(int gold) {
        plist::TablePtr root = testing::gameStateRoot();
        root->insert_or_assign("gold", gold);
        return plist::writeDocument(*root);
    }

    TempFolder folder;
    std::filesystem::path shipped = folder / "content";
    std::filesystem::path saves = folder / "saves";
    GameStatePaths paths{(shipped / "GameStateData.plist").string(), saves / "GameStateData.plist"};
    std::string templateText = plist::writeDocument(*testing::gameStateRoot());
    FakeClock clock;
    ScopedClock useClock{clock};
    const std::string asideName = "GameStateData.plist.damaged-20250314-092653";
};

TEST_F(GameStateFiles, FirstRunCopiesTheTemplateByteForByte) {
    TempFolder::write(paths.templatePath, templateText + "\n<!-- shipped -->\n");
    copyTemplateToLive(paths);
    EXPECT_EQ(TempFolder::read(paths.livePath), templateText + "\n<!-- shipped -->\n");
}

TEST_F(GameStateFiles, FirstRunWithoutATemplateIsALoadError) {
    std::filesystem::remove(paths.templatePath);
    EXPECT_THROW(copyTemplateToLive(paths), DataLoadError);
    EXPECT_FALSE(std::filesystem::exists(paths.livePath));
}

TEST_F(GameStateFiles, ReadsAGoodSaveUntouched) {
    TempFolder::write(paths.livePath, stateWithGold(77));
    const LoadedGameState loaded = readGameState(paths);
    EXPECT_FALSE(loaded.recovered);
    EXPECT_EQ(*loaded.table->at("gold").integer(), 77);
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(saves), std::filesystem::directory_iterator()), 1);
}

TEST_F(GameStateFiles, ADamagedSaveIsKeptAsideAndReplaced) {
    struct Case {
        const char* what;
        std::string damaged;
        std::string backup;  // empty: no last good copy
        int expectedGold;
        bool fromBackup;
        const char* noteEnd;
    };
    plist::TablePtr faulty = testing::gameStateRoot();
    faulty->erase("money");
    const Case cases[] = {
        {"not a property list, with a good copy", "<plist><dict><key>gold", stateWithGold(40), 40, true,
         "The last good copy was restored."},
        {"a layout fault, with a good copy", plist::writeDocument(*faulty), stateWithGold(41), 41, true,
         "The last good copy was restored."},
        {"not a property list, no copy", "\x01\x02garbage", "", 25, false,
         "The game starts again from a new save."},
        {"damaged copy too", "garbage", "also garbage", 25, false, "The game starts again from a new save."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        TempFolder::write(paths.livePath, c.damaged);
        if (!c.backup.empty()) TempFolder::write(paths.backupPath(), c.backup);
        log::LogCapture captured;

        const LoadedGameState loaded = readGameState(paths);

        EXPECT_TRUE(loaded.recovered);
        EXPECT_EQ(*loaded.table->at("gold").integer(), c.expectedGold);
        EXPECT_EQ(loaded.restoredFromBackup, c.fromBackup);
        EXPECT_TRUE(loaded.recoveryNote.ends_with(c.noteEnd)) << loaded.recoveryNote;
        EXPECT_NE(loaded.recoveryNote.find(asideName), std::string::npos) << loaded.recoveryNote;
        EXPECT_EQ(TempFolder::read(saves / asideName), c.damaged);  // kept, byte for byte
        EXPECT_EQ(*readGameState(paths).table, *loaded.table);      // the replacement is on disk
        EXPECT_TRUE(captured.contains(loaded.recoveryNote));
    }
}

TEST_F(GameStateFiles, RepeatedDamageNeverOverwritesAnEarlierDamagedFile) {
    TempFolder::write(paths.livePath, "first damage");
    readGameState(paths);
    TempFolder::write(paths.livePath, "second damage");
    readGameState(paths);
    EXPECT_EQ(TempFolder::read(saves / asideName), "first damage");
    EXPECT_EQ(TempFolder::read(saves / (asideName + "-2")), "second damage");
}

TEST_F(GameStateFiles, ADamagedSaveWithADamagedTemplateIsALoadError) {
    TempFolder::write(paths.livePath, "garbage");
    TempFolder::write(paths.templatePath, "also garbage");
    EXPECT_THROW(readGameState(paths), DataLoadError);
    EXPECT_EQ(TempFolder::read(saves / asideName), "garbage");
}

TEST_F(GameStateFiles, SavingRefreshesTheLastGoodCopy) {
    plist::TablePtr state = testing::gameStateRoot();
    state->insert_or_assign("money", 999);
    std::string error;
    ASSERT_TRUE(writeGameState(paths, *state, &error)) << error;
    EXPECT_EQ(TempFolder::read(paths.livePath), plist::writeDocument(*state));
    EXPECT_EQ(TempFolder::read(paths.backupPath()), plist::writeDocument(*state));
}

TEST_F(GameStateFiles, AFailedSaveLeavesBothFilesWhole) {
    TempFolder::write(paths.livePath, stateWithGold(1));
    TempFolder::write(paths.backupPath(), stateWithGold(2));
    setAtomicWriteFaultForTesting(
        [](AtomicWriteStep step) { return step == AtomicWriteStep::Write ? ENOSPC : 0; });
    std::string error;
    const bool saved = writeGameState(paths, *testing::gameStateRoot(), &error);
    setAtomicWriteFaultForTesting({});
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(TempFolder::read(paths.livePath), stateWithGold(1));
    EXPECT_EQ(TempFolder::read(paths.backupPath()), stateWithGold(2));
}

}  // namespace
}  // namespace rg
