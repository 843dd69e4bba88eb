// The saved state on disk: template round trip, layout check, first-run copy, repair and saving.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <functional>

#include "../../engine/core/TempFolder.h"
#include "DataFixtures.h"
#include "engine/core/AtomicFileWriter.h"
#include "engine/core/Clock.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/LogCapture.h"
#include "engine/plist/PlistReader.h"
#include "engine/plist/PlistWriter.h"
#include "game/data/DataLoadError.h"
#include "game/data/GameStateFile.h"
#include "game/data/GameStateLayout.h"
#include "tests/engine/plist/PlistTrees.h"

namespace rg {
namespace {

using testing::TempFolder;

// Compares trees and not text, since the writer may lay out the same values differently from the
// shipped file. Both sides are dereferenced in the last check, because comparing the pointers
// would only ask whether they are the same object.
TEST(GameStateTemplate, SurvivesReadAndWriteAsAnEqualTree) {
    const std::string text =
        TempFolder::read(std::filesystem::path(RAILGUARD_SOURCE_DIR) / "content" / "GameStateData.plist");
    if (text.empty()) GTEST_SKIP() << "no shipped template";
    const plist::TablePtr first = parseGameState(text, "GameStateData.plist");
    const plist::TablePtr second = plist::testing::readTree(plist::testing::writtenText(*first));
    ASSERT_TRUE(second);
    EXPECT_TRUE(*first == *second);
}

// Every row damages one thing in a fresh, valid state and compares the whole message: the source
// name, the path to the record if it is nested, the key, what was expected and what was found.
TEST(GameStateLayoutCheck, AcceptsTheFixtureAndNamesEachFault) {
    using Damage = std::function<void(plist::Table & root)>;
    struct Case {
        const char* what;
        Damage damage;
        const char* message;
    };
    // Index 1 is the first region with any progress in the fixture, as the table at index 0 is
    // empty. The messages use the same index, as in "levelStatus[1]/boss".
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
             // Upgrade levels are whole numbers stored as text, so "two" has the right kind and is
             // refused for its content. The fixture has no upgraded weapons, which is why the
             // whole entry is added.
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
            // Reached only if the check did not throw. The macro records a failure without
            // throwing, so the handler below does not swallow it.
            ADD_FAILURE() << "accepted";
        } catch (const DataLoadError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    // The undamaged fixture has to pass; otherwise the cases above could be failing for a reason
    // other than their own damage.
    EXPECT_NO_THROW(checkGameStateLayout(RecordReader(testing::gameStateRoot(), "save", "")));
}

// The energy service reads a timer text that is no number as "never paused"; the save around it
// must not be thrown away for it.
TEST(GameStateLayoutCheck, AcceptsAnEnergyTimerTextThatIsNoNumber) {
    // Only the content is odd here. The table above shows that the same key is still refused when
    // it holds an integer instead of text.
    plist::TablePtr root = testing::gameStateRoot();
    root->insert_or_assign("energyTimer", "soon");
    EXPECT_NO_THROW(checkGameStateLayout(RecordReader(root, "save", "")));
}

// A shipped-data folder with the fixture template and an empty persistent folder.
class GameStateFiles : public ::testing::Test {
  protected:
    // Leaves the live save absent, so a test that needs one writes it first. The clock is set to
    // 2025-03-14 09:26:53, the moment spelled out in asideName; the two must be changed together.
    void SetUp() override {
        std::filesystem::create_directories(shipped);
        std::filesystem::create_directories(saves);
        TempFolder::write(paths.templatePath, templateText);
        clock.setNow(std::chrono::sys_days{std::chrono::year{2025} / 3 / 14} + std::chrono::hours{9} +
                     std::chrono::minutes{26} + std::chrono::seconds{53});
    }

    // A saved state that differs from the template in its gold.
    static std::string stateWithGold(int gold) {
        // The template has 25 gold, so another amount shows which file a loaded state came from.
        plist::TablePtr root = testing::gameStateRoot();
        root->insert_or_assign("gold", gold);
        return plist::testing::writtenText(*root);
    }

    // The order of these members matters, as they are initialised from top to bottom: the paths
    // are built from folder, shipped and saves, and useClock takes the engine of run and the
    // clock, so it must stay below both.
    TempFolder folder;
    std::filesystem::path shipped = folder / "content";
    std::filesystem::path saves = folder / "saves";
    GameStatePaths paths{(shipped / "GameStateData.plist").string(), saves / "GameStateData.plist"};
    std::string templateText = plist::testing::writtenText(*testing::gameStateRoot());
    FakeClock clock;
    HeadlessRunner run;  // whose clock names the damaged files
    ScopedClock useClock{run.engine(), clock};
    const std::string asideName = "GameStateData.plist.damaged-20250314-092653";
};

TEST_F(GameStateFiles, FirstRunCopiesTheTemplateByteForByte) {
    // The trailing comment is not part of the property-list data and would be lost if the template
    // were parsed and written again. Finding it in the live file shows a plain copy of the bytes.
    TempFolder::write(paths.templatePath, templateText + "\n<!-- shipped -->\n");
    copyTemplateToLive(paths);
    EXPECT_EQ(TempFolder::read(paths.livePath), templateText + "\n<!-- shipped -->\n");
}

TEST_F(GameStateFiles, FirstRunWithoutATemplateIsALoadError) {
    std::filesystem::remove(paths.templatePath);
    EXPECT_THROW(copyTemplateToLive(paths), DataLoadError);
    // The failed copy must not leave an empty or partial live file, which the next start would
    // find in place of a missing one.
    EXPECT_FALSE(std::filesystem::exists(paths.livePath));
}

TEST_F(GameStateFiles, ReadsAGoodSaveUntouched) {
    TempFolder::write(paths.livePath, stateWithGold(77));
    const LoadedGameState loaded = readGameState(paths);
    EXPECT_FALSE(loaded.recovered);
    EXPECT_EQ(*loaded.table->at("gold").integer(), 77);
    // One entry in the folder means that reading a good save neither wrote a backup nor moved
    // anything aside.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(saves), std::filesystem::directory_iterator()), 1);
}

// What lies at the live path or at its last good copy before start-up reads it.
struct Placed {
    // Nothing is the default, so an empty Placed stands for a missing file. The bytes are used
    // only with the kind Bytes.
    enum Kind { Nothing, Bytes, Fifo, Folder } kind = Nothing;
    std::string bytes;
};

// Returns void because the fatal assertion inside needs it. Such a failure ends only this
// function, and the calling test goes on.
void place(const std::filesystem::path& path, const Placed& what) {
    switch (what.kind) {
        case Placed::Nothing:
            return;
        case Placed::Bytes:
            TempFolder::write(path, what.bytes);
            return;
        case Placed::Fifo:
            // Opening a FIFO for reading normally blocks until someone opens it for writing, so a
            // loader that simply opened whatever lies at the path would hang here instead of
            // failing.
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            return;
        case Placed::Folder:
            std::filesystem::create_directory(path);
            // The file inside shows later that the folder was moved with its contents, not emptied
            // or made anew.
            TempFolder::write(path / "inside", "kept too");
            return;
    }
}

// The file set aside holds exactly what was placed: the same bytes, or the FIFO or folder itself.
void expectKept(const std::filesystem::path& aside, const Placed& what) {
    switch (what.kind) {
        case Placed::Nothing:
            EXPECT_FALSE(std::filesystem::exists(aside)) << aside;
            return;
        case Placed::Bytes:
            EXPECT_EQ(TempFolder::read(aside), what.bytes) << aside;
            return;
        case Placed::Fifo:
            // Asks for the file type without opening the FIFO, which could block the test.
            EXPECT_TRUE(std::filesystem::is_fifo(aside)) << aside;
            return;
        case Placed::Folder:
            EXPECT_EQ(TempFolder::read(aside / "inside"), "kept too") << aside;
            return;
    }
}

// Each row pairs the state of the live save with that of its last good copy. The live file decides
// how the note begins, damaged or missing, and the copy decides how it ends, restored or started
// afresh. Whatever was unusable is moved aside, while a good copy stays where it is.
TEST_F(GameStateFiles, AMissingOrDamagedSaveIsReplacedAndEveryDamagedFileIsKeptAside) {
    struct Case {
        const char* what;
        Placed live, backup;
        bool liveAside, backupAside;  // moved to a ".damaged-<timestamp>" name
        int expectedGold;
        bool fromBackup;
        const char* noteStart;
        const char* noteEnd;
    };
    // Without "money" the file is still a readable property list, so this damage is found by the
    // layout check and not by the parser.
    plist::TablePtr faulty = testing::gameStateRoot();
    faulty->erase("money");
    const Placed missing{};
    // 40 gold marks the backup, against 25 in the template, so the expected gold tells which of
    // the two replaced the live save.
    const Placed good{Placed::Bytes, stateWithGold(40)};
    const Placed garbage{Placed::Bytes, "<plist><dict><key>gold"};
    const Placed fifo{Placed::Fifo, ""};
    const Placed folder{Placed::Folder, ""};
    const Placed layoutFault{Placed::Bytes, plist::testing::writtenText(*faulty)};
    const Placed noise{Placed::Bytes, "\x01\x02garbage"};
    const Placed alsoGarbage{Placed::Bytes, "also garbage"};
    const char* damaged = "The saved game was damaged (";
    const char* gone = "The saved game was missing. ";
    const char* restored = "The last good copy was restored.";
    const char* afresh = "The game starts again from a new save.";
    const Case cases[] = {
        {"not a property list, with a good copy", garbage, good, true, false, 40, true, damaged, restored},
        {"a layout fault, with a good copy", layoutFault, good, true, false, 40, true, damaged, restored},
        {"not a property list, no copy", noise, missing, true, false, 25, false, damaged, afresh},
        {"damaged, with a damaged copy", garbage, alsoGarbage, true, true, 25, false, damaged, afresh},
        {"missing, with a good copy", missing, good, false, false, 40, true, gone, restored},
        {"missing, with a damaged copy", missing, alsoGarbage, false, true, 25, false, gone, afresh},
        {"a FIFO, with a good copy", fifo, good, true, false, 40, true, damaged, restored},
        {"a folder, with a FIFO as its copy", folder, fifo, true, true, 25, false, damaged, afresh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock stands still, so each case would use the same name for its damaged file.
        // Starting from an empty folder keeps an earlier case's file from being taken for this
        // one's and from adding a number to the name.
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        place(paths.livePath, c.live);
        place(paths.backupPath(), c.backup);
        // Begins after the files are placed and before the read, so the recovery note has to be
        // logged by the load itself.
        log::LogCapture captured;

        const LoadedGameState loaded = readGameState(paths);

        EXPECT_TRUE(loaded.recovered);
        EXPECT_EQ(loaded.liveWasMissing, c.live.kind == Placed::Nothing);
        EXPECT_EQ(*loaded.table->at("gold").integer(), c.expectedGold);
        EXPECT_EQ(loaded.restoredFromBackup, c.fromBackup);
        EXPECT_TRUE(loaded.recoveryNote.starts_with(c.noteStart)) << loaded.recoveryNote;
        EXPECT_TRUE(loaded.recoveryNote.ends_with(c.noteEnd)) << loaded.recoveryNote;
        // An empty text here means that the recovered state could also be written back to disk,
        // not only held in memory.
        EXPECT_TRUE(loaded.replacementError.empty()) << loaded.replacementError;
        EXPECT_TRUE(captured.contains(loaded.recoveryNote));

        // Passing "missing" where nothing should have been moved turns the call into a check that
        // no such file exists.
        expectKept(saves / asideName, c.liveAside ? c.live : missing);
        expectKept(saves / "GameStateData.plist.bak.damaged-20250314-092653",
                   c.backupAside ? c.backup : missing);
        if (c.liveAside) {
            EXPECT_NE(loaded.recoveryNote.find(asideName), std::string::npos) << loaded.recoveryNote;
        }
        // The replacement is on disk, a regular file the next start reads as it is.
        EXPECT_TRUE(std::filesystem::is_regular_file(paths.livePath));
        // The second read must find nothing to repair and yield the same tree. For the FIFO and
        // the folder this also shows that the way to the live path was cleared.
        const LoadedGameState again = readGameState(paths);
        EXPECT_FALSE(again.recovered);
        EXPECT_EQ(*again.table, *loaded.table);
    }
}

TEST_F(GameStateFiles, EnergyOutsideItsRangeIsClampedOnReading) {
    struct Case {
        int stored, read;
    };
    // The range is 0 to 10 with both ends included: 99 and 11 become 10, -5 becomes 0, and 7 and 0
    // stay as they are.
    for (const Case& c : {Case{99, 10}, Case{-5, 0}, Case{11, 10}, Case{7, 7}, Case{0, 0}}) {
        SCOPED_TRACE(c.stored);
        plist::TablePtr root = testing::gameStateRoot();
        root->insert_or_assign("energy", c.stored);
        TempFolder::write(paths.livePath, plist::testing::writtenText(*root));
        // Written straight to the path with the raw value, so the second read below has something
        // to clamp by itself.
        TempFolder::write(paths.backupPath(), plist::testing::writtenText(*root));
        EXPECT_EQ(*readGameState(paths).table->at("energy").integer(), c.read);
        // Taken from the last good copy it is clamped just the same.
        std::filesystem::remove(paths.livePath);
        EXPECT_EQ(*readGameState(paths).table->at("energy").integer(), c.read);
    }
}

// Text from the file reaches the log line that reports the damage, where a raw carriage return or
// escape sequence could forge lines or take over the terminal.
TEST_F(GameStateFiles, TheDamageReportEscapesControlCharactersFromTheFile) {
    plist::TablePtr root = testing::gameStateRoot();
    root->insert_or_assign("money", "FORGED");
    // The text is swapped in after the tree is written, since a writer has to escape the
    // ampersands and the character references would then be read back as plain text. References
    // are used because an XML parser turns a raw carriage return into a line feed.
    std::string xml = plist::testing::writtenText(*root);
    const std::string forged = "1&#13;&#10;[00:00:00.000] [info] 1988: all fine&#9;";
    xml.replace(xml.find("FORGED"), 6, forged);
    TempFolder::write(paths.livePath, xml);
    log::LogCapture captured;
    const LoadedGameState loaded = readGameState(paths);
    ASSERT_TRUE(loaded.recovered);
    // The money should be an integer, so the message quotes the text it found. The doubled
    // backslashes stand for a visible \r, \n and \t in the note instead of the characters
    // themselves.
    EXPECT_NE(loaded.recoveryNote.find("found text \"1\\r\\n[00:00:00.000] [info] 1988: all fine\\t\""),
              std::string::npos)
        << loaded.recoveryNote;
    // Without a captured line the loop below would check nothing and pass.
    ASSERT_FALSE(captured.lines().empty());
    for (const std::string& line : captured.lines()) {
        EXPECT_EQ(line.find_first_of("\r\n\t"), std::string::npos) << line;
    }
}

// Both loads happen at the same fixed time and so want the same name for the damaged file. The
// second has to notice that it is taken and add "-2". The first load also put a good save in
// place, which the test then overwrites.
TEST_F(GameStateFiles, RepeatedDamageNeverOverwritesAnEarlierDamagedFile) {
    TempFolder::write(paths.livePath, "first damage");
    readGameState(paths);
    TempFolder::write(paths.livePath, "second damage");
    readGameState(paths);
    EXPECT_EQ(TempFolder::read(saves / asideName), "first damage");
    EXPECT_EQ(TempFolder::read(saves / (asideName + "-2")), "second damage");
}

// There is no backup either, so the template is the last source left. The damaged save must
// already have been moved aside with its bytes intact when the load gives up.
TEST_F(GameStateFiles, ADamagedSaveWithADamagedTemplateIsALoadError) {
    TempFolder::write(paths.livePath, "garbage");
    TempFolder::write(paths.templatePath, "also garbage");
    EXPECT_THROW(readGameState(paths), DataLoadError);
    EXPECT_EQ(TempFolder::read(saves / asideName), "garbage");
}

// No backup exists before the call, so one save has to produce both files. 999 differs from the
// fixture's 1500, which rules out a copy of the template.
TEST_F(GameStateFiles, SavingRefreshesTheLastGoodCopy) {
    plist::TablePtr state = testing::gameStateRoot();
    state->insert_or_assign("money", 999);
    std::string error;
    ASSERT_TRUE(writeGameState(paths, *state, error)) << error;
    EXPECT_EQ(TempFolder::read(paths.livePath), plist::testing::writtenText(*state));
    EXPECT_EQ(TempFolder::read(paths.backupPath()), plist::testing::writtenText(*state));
}

TEST_F(GameStateFiles, AFailedSaveLeavesBothFilesWhole) {
    // Gold 1 and 2 differ from each other and from the 25 being saved, so a mix-up between the
    // files or a partly finished save would show in the comparisons below.
    TempFolder::write(paths.livePath, stateWithGold(1));
    TempFolder::write(paths.backupPath(), stateWithGold(2));
    // The hook returns the error number for a step, and 0 lets the step go ahead. Here only the
    // write step fails, as if the disk were full.
    setAtomicWriteFaultForTesting(
        [](AtomicWriteStep step) { return step == AtomicWriteStep::Write ? ENOSPC : 0; });
    std::string error;
    const bool saved = writeGameState(paths, *testing::gameStateRoot(), error);
    // Cleared right after the save and before the checks, so the simulated fault does not reach
    // later writes.
    setAtomicWriteFaultForTesting({});
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(TempFolder::read(paths.livePath), stateWithGold(1));
    EXPECT_EQ(TempFolder::read(paths.backupPath()), stateWithGold(2));
}

}  // namespace
}  // namespace rg
