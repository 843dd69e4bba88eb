// The data service in a running engine: the loading routine, its faults, and the saved-state
// accessors and weapon state over a small static data and save.
#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "../../engine/core/TempFolder.h"
#include "DataFixtures.h"
#include "engine/core/AtomicFileWriter.h"
#include "engine/core/BackgroundFileWriter.h"
#include "engine/core/Folders.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/plist/PlistReader.h"
#include "engine/plist/PlistWriter.h"
#include "game/data/GlobalDataHandler.h"
#include "game/data/WeaponState.h"
#include "tests/engine/plist/PlistTrees.h"

namespace rg {
namespace {

using testing::TempFolder;

// A shipped-data folder with the fixture static data and template, an empty save folder, and a
// start scene holding the data service.
class DataService : public ::testing::Test {
  protected:
    // The fixture files are written before newRun, so the engine's first load finds them. The
    // trees are written as they stand here: a test that edits staticRoot or templateRoot
    // afterwards has to call writeShipped again before the scene is loaded.
    void SetUp() override {
        std::filesystem::create_directories(shipped);
        writeShipped("StaticData.plist", *staticRoot);
        writeShipped("GameStateData.plist", *templateRoot);
        newRun();
    }

    void writeShipped(const std::string& name, const plist::Table& root) {
        TempFolder::write(shipped / name, plist::testing::writtenText(root));
    }

    // A fresh engine on the same folders, as when the game starts again.
    void newRun() {
        // The old engine goes before the new one is built, so a reference to the data service
        // taken in the earlier run must not be used past this point.
        runner.reset();
        runner.emplace();
        std::string error;
        EXPECT_TRUE(Folders::configure(runner->engine(), shipped.string(), saves, error)) << error;
        // The scene is only registered here. Nothing loads until start() asks for it, which leaves
        // a test time to change the shipped or saved files first.
        runner->registerScene("Start", 0, [](Scene& scene) {
            scene.createGameObject("Data").addComponent<GlobalDataHandler>();
        });
    }

    // Returns with loading begun but not finished, so a test can add delegates or change files
    // while the routine is still under way.
    GlobalDataHandler& start() {
        runner->loadScene("Start");
        return GlobalDataHandler::Instance();
    }

    // Six seconds cover the five-second wait between the data being ready and the announcement, so
    // the bar must stand at 1 by then. The check is an EXPECT, so a failed load is reported but
    // the test still gets its reference.
    GlobalDataHandler& loaded() {
        GlobalDataHandler& data = start();
        runner->advanceSeconds(6.0);
        EXPECT_FLOAT_EQ(data.loadingBarValue, 1.0f);
        return data;
    }

    // Whether the action rewrote the live save: a marker put in its place beforehand is gone.
    bool rewrites(const std::function<void()>& action) {
        // The marker replaces whatever save was on disk, so only the service's table in memory
        // still holds that state during the action.
        TempFolder::write(livePath(), "marker");
        action();
        // Saves go through the background writer. Without the flush the file could be read before
        // a queued save has landed and a real write be missed.
        runner->engine().fileWriter().flush();
        const bool rewritten = TempFolder::read(livePath()) != "marker";
        // An unwritten marker is no plist and must not be left as the save. Afterwards there is no
        // live file at all, so a test that reads the disk next needs a save in between.
        if (!rewritten) std::filesystem::remove(livePath());
        return rewritten;
    }

    std::filesystem::path livePath() const { return saves / "GameStateData.plist"; }
    // The saved state on disk, once every save handed to the file writer is written.
    plist::TablePtr liveOnDisk() const {
        Engine::current().fileWriter().flush();
        return plist::testing::readTree(TempFolder::read(livePath()));
    }

    // Declaration order matters: shipped and saves are built from folder, so it has to come first.
    // The runner is last and so is destroyed first, while the folder it works in still exists.
    TempFolder folder;
    std::filesystem::path shipped = folder / "content";
    std::filesystem::path saves = folder / "saves";
    plist::TablePtr staticRoot = testing::staticRoot();
    plist::TablePtr templateRoot = testing::gameStateRoot();
    std::optional<HeadlessRunner> runner;
};

TEST_F(DataService, ProgressGoesZeroThreeQuartersOneWithFiveSecondsBeforeTheAnnouncement) {
    GlobalDataHandler& data = start();
    std::vector<std::string> calls;
    data.myDelegate.add([&] { calls.push_back("first"); });
    data.myDelegate.add([&] { calls.push_back("second"); });
    // The object was created as "Data", so the component renames the object it sits on.
    EXPECT_EQ(data.gameObject().name(), "GlobalDataHandler");
    EXPECT_EQ(Time::targetFrameRate(), 60);

    // A value is added only when it differs from the last one, so seen is the sequence of changes.
    // A step backwards or an extra stage would show up as another entry.
    std::vector<float> seen;
    double readyAt = -1;
    double announcedAt = -1;
    // Seven seconds of frames at 60 a second leave room for the load itself on top of the
    // five-second wait.
    for (int frame = 0; frame < 60 * 7; ++frame) {
        if (seen.empty() || seen.back() != data.loadingBarValue) seen.push_back(data.loadingBarValue);
        if (readyAt < 0 && data.isReady) readyAt = runner->gameTime();
        if (announcedAt < 0 && data.loadingBarValue == 1.0f) announcedAt = runner->gameTime();
        // Until isReady is set a lookup answers null, even for a key the static data does have.
        if (!data.isReady) {
            EXPECT_EQ(data.getCarModelForKey("sedan"), nullptr);
        }
        runner->step();
    }
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.75f, 1.0f}));
    ASSERT_GT(readyAt, 0);
    // The small tolerance absorbs rounding in the summed frame times.
    EXPECT_GE(announcedAt - readyAt, 5.0 - 1e-6);
    // Each delegate is called once, in the order it was added.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_NE(data.getCarModelForKey("sedan"), nullptr);
    EXPECT_NE(data.getLevelForKey("2-boss-1"), nullptr);
    EXPECT_NE(data.getPlayerModel(), nullptr);
    EXPECT_EQ(data.loadError(), nullptr);
    EXPECT_FALSE(data.recoveredSave());
}

TEST_F(DataService, FirstRunCopiesTheTemplateAndALaterRunKeepsTheSave) {
    loaded();
    // The first run's save is the template byte for byte, not a re-serialised copy of it.
    EXPECT_EQ(TempFolder::read(livePath()), TempFolder::read(shipped / "GameStateData.plist"));

    plist::TablePtr played = testing::gameStateRoot();
    // The template holds 25 gold, so reading 77 in the next run proves that the save was kept and
    // not overwritten by the template.
    played->insert_or_assign("gold", 77);
    TempFolder::write(livePath(), plist::testing::writtenText(*played));
    newRun();
    EXPECT_EQ(loaded().getCurrentGold(), 77);
}

TEST_F(DataService, AFaultOfTheStaticDataStopsLoadingAndIsKept) {
    // The tables are held by pointer, so this erases the key inside staticRoot itself. SetUp has
    // already written the intact version, hence the second writeShipped. No new engine is needed
    // because the scene has not been loaded yet.
    staticRoot->at("Weapons").table()->at("allWeapons").list()->at(0).table()->erase("range");
    writeShipped("StaticData.plist", *staticRoot);
    GlobalDataHandler& data = start();
    bool announced = false;
    data.myDelegate.add([&] { announced = true; });
    runner->advanceSeconds(7.0);

    EXPECT_FALSE(data.isReady);
    // The bar stays where it was when the static data failed. The save is read before that point,
    // which is why the gold below is available although isReady never becomes true.
    EXPECT_FLOAT_EQ(data.loadingBarValue, 0.75f);
    EXPECT_FALSE(announced);
    ASSERT_NE(data.loadError(), nullptr);
    EXPECT_EQ(data.loadError()->file(), (shipped / "StaticData.plist").string());
    // The record names the path, the index in the list and the entry's own key, so a fault can be
    // found in the file by hand.
    EXPECT_EQ(data.loadError()->record(), "Weapons/allWeapons[0] \"M24\"");
    EXPECT_EQ(data.loadError()->key(), "range");
    EXPECT_EQ(data.getCurrentGold(), 25);  // the save itself was read
}

TEST_F(DataService, WithoutATemplateNothingLoadsAndNothingIsWritten) {
    std::filesystem::remove(shipped / "GameStateData.plist");
    GlobalDataHandler& data = start();
    runner->advanceSeconds(7.0);
    // With no template there is nothing to copy for a first run, so loading stops before the first
    // progress step.
    EXPECT_FLOAT_EQ(data.loadingBarValue, 0.0f);
    ASSERT_NE(data.loadError(), nullptr);
    EXPECT_EQ(data.loadError()->file(), (shipped / "GameStateData.plist").string());
    // Saving is refused because no state was read. Otherwise an empty table would become the
    // player's save.
    EXPECT_FALSE(data.saveGameState());
    EXPECT_FALSE(std::filesystem::exists(livePath()));
}

TEST_F(DataService, ADamagedSaveIsRepairedAndLoadingGoesOn) {
    plist::TablePtr good = testing::gameStateRoot();
    // This amount is in the backup only, so finding it after loading shows that the state came
    // from there and not from the template.
    good->insert_or_assign("money", 4321);
    std::filesystem::create_directories(saves);
    // The text breaks off inside an element, as a write that was cut short would leave it.
    TempFolder::write(livePath(), "<plist><dict><key>money</key><integer>oops");
    TempFolder::write(saves / "GameStateData.plist.bak", plist::testing::writtenText(*good));
    GlobalDataHandler& data = loaded();
    EXPECT_TRUE(data.recoveredSave());
    EXPECT_NE(data.recoveryNote().find("The last good copy was restored."), std::string::npos);
    EXPECT_EQ(data.getCurrentMoney(), 4321);
    EXPECT_TRUE(data.isReady);
}

TEST_F(DataService, CurrencySettersChangeTheTableAndSavingWritesBothCopies) {
    GlobalDataHandler& data = loaded();
    // These setters change the table in memory and leave the disk alone. Their changes last only
    // if saveGameState is called later.
    EXPECT_FALSE(rewrites([&] {
        data.setCurrentGold(5);
        data.setCurrentMoney(6);
        data.setCurrentXP(7);
        data.setCurrentEnergy(8);
        data.setPowerupValue("slowmo", 1);
        data.saveWeaponUpgradeState("M24", "bu", "1");
    }));
    // One save writes the whole table, so the values set in the block above all land together.
    EXPECT_TRUE(rewrites([&] { EXPECT_TRUE(data.saveGameState()); }));
    const plist::TablePtr disk = liveOnDisk();
    ASSERT_NE(disk, nullptr);
    EXPECT_EQ(*disk->at("gold").integer(), 5);
    EXPECT_EQ(*disk->at("xp").integer(), 7);
    EXPECT_EQ(*disk->at("powerups").table()->at("slowmo").integer(), 1);
    EXPECT_EQ(TempFolder::read(saves / "GameStateData.plist.bak"), TempFolder::read(livePath()));
    EXPECT_EQ(data.getCurrentEnergy(), 8);
}

// The disk hangs on the first sync while the game saves twenty times and changes a setting as
// often: no save waits for it, and once it answers the files hold the last of each.
TEST_F(DataService, ABurstOfSavesWaitsForNoDiskAndLandsTheLastState) {
    GlobalDataHandler& data = loaded();
    Settings& settings = Settings::instance();
    // Both files have to lie in the save folder, since the checks below look for the settings
    // there.
    ASSERT_EQ(settings.file(), saves / Settings::kFileName);
    std::mutex mutex;
    std::condition_variable answer;
    bool diskAnswers = false;
    int syncsHeld = 0;
    int syncsOnTheFrame = 0;
    const std::thread::id frameThread = std::this_thread::get_id();
    // The hook returns 0 at each step, so no write fails; it only holds one up. It captures locals
    // by reference and so must be removed before they go out of scope.
    setAtomicWriteFaultForTesting([&](AtomicWriteStep step) {
        std::unique_lock lock(mutex);
        if (step != AtomicWriteStep::SyncFile) return 0;
        // A sync on the frame thread is counted but not held. This thread is the one that sets
        // diskAnswers later, so blocking it here would hang the test instead of failing it.
        if (std::this_thread::get_id() == frameThread) {
            ++syncsOnTheFrame;
        } else if (!diskAnswers) {
            ++syncsHeld;
            // The one condition variable carries both signals: here that the writer has reached
            // the disk, later that the disk answers. The wait releases the mutex, so the test can
            // read the counters meanwhile.
            answer.notify_all();
            answer.wait(lock, [&] { return diskAnswers; });
        }
        return 0;
    });
    // Each save replaces the state of the one before, so the last pass leaves money at 20 * 100 =
    // 2000 and sensitivity at 20.
    for (int i = 1; i <= 20; ++i) {
        data.setCurrentMoney(i * 100);
        EXPECT_TRUE(data.saveGameState());
        EXPECT_TRUE(settings.setInt("sensitivity", i));
    }
    {
        std::unique_lock lock(mutex);
        // The writer runs on its own thread and may not have reached its first sync when the loop
        // ends, so the counters are read only after it has.
        answer.wait(lock, [&] { return syncsHeld > 0; });
        // Exactly one sync is held although forty writes were asked for: the writer is stuck in
        // the first, and no second write starts beside it.
        EXPECT_EQ(syncsHeld, 1);
        EXPECT_EQ(syncsOnTheFrame, 0) << "the writer waits on the disk, not the frame";
        diskAnswers = true;
    }
    answer.notify_all();
    // The flush must come after the disk is released, or it would wait for a writer that cannot
    // finish. It also comes before the hook is taken away, so no write is still inside it.
    runner->engine().fileWriter().flush();
    setAtomicWriteFaultForTesting({});

    EXPECT_EQ(*liveOnDisk()->at("money").integer(), 2000);
    EXPECT_EQ(TempFolder::read(saves / "GameStateData.plist.bak"), TempFolder::read(livePath()));
    // The file is opened afresh, because the live Settings instance would answer 20 even if
    // nothing had reached the disk.
    EXPECT_EQ(Settings::open(saves / Settings::kFileName).getInt("sensitivity"), 20);
    EXPECT_FALSE(data.savesFailing());
}

// Unlike the currency setters, each of these accessors saves by itself, with no call to
// saveGameState.
TEST_F(DataService, WritingAccessorsRewriteTheFile) {
    GlobalDataHandler& data = loaded();
    EXPECT_TRUE(rewrites([&] { data.setEnergyTimer("638000000000000000"); }));
    EXPECT_TRUE(rewrites([&] { data.saveEquippedWeapon("QBU-88"); }));
    EXPECT_TRUE(rewrites([&] { data.saveEquippedCar("taxi"); }));
    EXPECT_TRUE(rewrites([&] { data.buyThisCar("taxi"); }));
    EXPECT_TRUE(rewrites([&] { data.saveCarHealth("taxi", 55); }));
    EXPECT_EQ(data.getEnergyTimer(), "638000000000000000");
    EXPECT_EQ(data.getEquippedWeapnKey(), "QBU-88");
    EXPECT_EQ(data.getEquippedCarKey(), "taxi");
    EXPECT_TRUE(data.isCarBought("taxi"));
    EXPECT_EQ(data.getCarHealth("taxi"), 55);
}

TEST_F(DataService, OwnershipIsSharedAndABuyingTwiceChangesNothing) {
    GlobalDataHandler& data = loaded();
    EXPECT_TRUE(data.isWeaponBought("M24"));
    EXPECT_TRUE(data.isWeaponBought("sedan"));  // rifles and vehicles share the table
    // Keys are compared with case, so "m24" is a different item from "M24".
    EXPECT_FALSE(data.isWeaponBought("m24"));
    // The copy has to be deep. Nested tables are held by pointer, so a shallow copy would share
    // isBought with the live table and the comparison would hold whatever buying did.
    const plist::Table before = *plist::deepCopy(*data.gameStateTable);
    data.buyThisWeapon("M24");
    EXPECT_TRUE(*data.gameStateTable == before);
    data.buyThisWeapon("M107");
    EXPECT_TRUE(data.isWeaponBought("M107"));
    // The entry's value is the item's own key as text, not a flag.
    EXPECT_EQ(*liveOnDisk()->at("isBought").table()->at("M107").text(), "M107");
}

TEST_F(DataService, CarHealthStartsAtAHundredAndIsStoredOnce) {
    GlobalDataHandler& data = loaded();
    // The sedan has 80 stored, so reading it writes nothing.
    EXPECT_FALSE(rewrites([&] { EXPECT_EQ(data.getCarHealth("sedan"), 80); }));
    // The limo has no entry, so this read stores the default of 100 and saves it. A getter that
    // writes needs a loaded state like any setter; the third read below finds the entry and leaves
    // the file alone.
    EXPECT_TRUE(rewrites([&] { EXPECT_EQ(data.getCarHealth("limo"), 100); }));
    EXPECT_EQ(*liveOnDisk()->at("carHealths").table()->at("limo").integer(), 100);
    EXPECT_FALSE(rewrites([&] { EXPECT_EQ(data.getCarHealth("limo"), 100); }));
}

TEST_F(DataService, PowerUpsDefaultToThreeWithoutStoringIt) {
    GlobalDataHandler& data = loaded();
    EXPECT_EQ(data.getPowerupValue("spotter"), 2);
    EXPECT_EQ(data.getPowerupValue("slowmo"), 3);
    // The default is only answered, not stored, in contrast to car health.
    EXPECT_FALSE(data.gameStateTable->at("powerups").table()->contains("slowmo"));
    // A stored 0 is a real count and must not be taken for a missing entry, which would hand the
    // player three again.
    data.setPowerupValue("spotter", 0);
    EXPECT_EQ(data.getPowerupValue("spotter"), 0);
}

TEST_F(DataService, UpgradeLevelsReadAsStored) {
    GlobalDataHandler& data = loaded();
    data.saveWeaponUpgradeState("M24", "bu", "2");
    data.saveWeaponUpgradeState("M24", "sc", "0");
    // Both codes go into the one table of the rifle, so the second save adds to the first and does
    // not replace it.
    EXPECT_EQ(data.gameStateTable->at("upgradedWeapons").table()->at("M24").table()->size(), 2u);
    struct Case {
        const char* rifle;
        const char* code;
        bool found;
        int level;
    };
    // A stored "0" reads as not found, the same as a code never saved or a rifle with no entry.
    // Only a bought level counts as found.
    for (const Case c : {Case{"M24", "bu", true, 2}, Case{"M24", "sc", false, 0}, Case{"M24", "au", false, 0},
                         Case{"M107", "bu", false, 0}}) {
        // Starting from -1 shows that the call sets the level to 0 itself when it finds nothing.
        int level = -1;
        EXPECT_EQ(data.getUpgradeState(c.rifle, c.code, level), c.found) << c.rifle << " " << c.code;
        EXPECT_EQ(level, c.level) << c.rifle << " " << c.code;
    }
}

TEST_F(DataService, MissionProgressReads) {
    GlobalDataHandler& data = loaded();
    log::LogCapture captured;
    // Without a number the answer is the stored lock: standard missions are open in the fixture,
    // boss missions are locked.
    EXPECT_FALSE(data.getMissionTypeLockStatus(1, "standard"));
    EXPECT_TRUE(data.getMissionTypeLockStatus(1, "boss"));
    // The region number is used as the index in the list, so region 1 is at index 1. Progress
    // numbers are stored as text, hence "4" in quotes.
    data.gameStateTable->at("levelStatus")
        .list()
        ->at(1)
        .table()
        ->at("standard")
        .table()
        ->insert_or_assign("number", "4");
    // With a number the question turns round: true means the stored progress has reached it. With
    // 4 stored, mission 4 answers true and mission 5 false.
    EXPECT_TRUE(data.getMissionTypeLockStatus(1, "standard", 4));
    EXPECT_FALSE(data.getMissionTypeLockStatus(1, "standard", 5));
    EXPECT_EQ(data.getMissionTypeNumber(1, "standard"), 4);
    EXPECT_TRUE(captured.contains("1988: getting mission type number 1   standard4"));

    // A type the save lacks answers 0 and leaves a log line, so the caller has to treat 0 as no
    // progress.
    EXPECT_EQ(data.getMissionTypeNumber(1, "mayor"), 0);
    EXPECT_TRUE(captured.contains("Mission Type not found in game state"));
    EXPECT_FALSE(data.getMissionTypeLockStatus(9, "standard", 1));  // no such region: logged, not thrown
    EXPECT_TRUE(captured.contains("has no region 9"));
}

// Winning a mission, from the progress before to the progress after. The fixture's regions have
// three standard missions and one boss mission.
TEST_F(DataService, WinningAMissionRecordsProgress) {
    struct Case {
        const char* what;
        const char* type;
        const char* storedNumber;
        bool storedLock;
        const char* wonKey;
        const char* number;  // after
        bool lock;           // after
        bool rewritten;
    };
    // A win moves the number to the mission after the one won, never below what is stored and
    // never above the region's count. Winning 1 with 1 stored gives 2; winning 1 with 3 stored
    // stays 3; winning 3 or 7 is held at 3. A recorded win rewrites the file even when the number
    // stays the same.
    const Case cases[] = {
        {"first mission opens the second", "standard", "1", false, "1-standard-1", "2", false, true},
        {"a replay never lowers progress", "standard", "3", false, "1-standard-1", "3", false, true},
        {"the last mission keeps the count", "standard", "3", false, "1-standard-3", "3", false, true},
        {"a winning number past the count keeps the count", "standard", "2", false, "1-standard-7", "3",
         false, true},
        {"a won boss unlocks bosses", "boss", "1", true, "1-boss-1", "1", false, true},
        {"tutorials are not recorded", "standard", "1", false, "1-Tutorial-1", "1", false, false},
        {"a type the save lacks", "standard", "1", false, "1-tutorial-1", "1", false, false},
        {"a region the save lacks", "standard", "1", false, "4-standard-1", "1", false, false},
        {"no level key", "standard", "1", false, "standard", "1", false, false},
    };
    GlobalDataHandler& data = loaded();
    log::LogCapture captured;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This points into the live table, so the inserts set the starting state and the checks
        // after the win see its result. Each case sets both values, so none depends on the one
        // before. For the keys that are not recorded it shows that region 1 was left alone.
        const plist::TablePtr progress =
            data.gameStateTable->at("levelStatus").list()->at(1).table()->at(c.type).table();
        progress->insert_or_assign("number", c.storedNumber);
        progress->insert_or_assign("lock", c.storedLock);
        EXPECT_EQ(rewrites([&] { data.setMissionTypeLockStatus(c.wonKey); }), c.rewritten);
        EXPECT_EQ(*progress->at("number").text(), c.number);
        EXPECT_EQ(*progress->at("lock").boolean(), c.lock);
    }
    EXPECT_TRUE(captured.contains("1988: mission write key -> 1-standard-1"));
}

// A region's boss missions open when its standard mission 2 is won, and stay open. Each case
// starts from region 1's boss progress as stored and wins one standard mission; the save written
// for the win already holds the opening.
TEST_F(DataService, AStandardWinOpensTheRegionsOtherTypesAtTheirNumber) {
    for (std::size_t region = 0; region < 2; ++region) {
        // Both regions get the same rule: boss missions open at standard mission 2. The opening is
        // read from the static data, so the number can differ by region.
        testing::missionRegion(*staticRoot, region)
            .insert_or_assign(std::string(StaticData::kOpeningsKey), testing::table({{"boss", 2}}));
    }
    // The list is indexed by region number, so this adds the next region to the save, with its
    // standard missions at 3 and its boss missions locked.
    templateRoot->at("levelStatus")
        .list()
        ->push_back(testing::table({{"standard", testing::progress(false, "3")}, {"boss", testing::progress(true, "1")}}));
    // SetUp wrote both files before these edits, so they are written again for the load to see the
    // rule and the added region.
    writeShipped("StaticData.plist", *staticRoot);
    writeShipped("GameStateData.plist", *templateRoot);
    newRun();
    GlobalDataHandler& data = loaded();
    struct Case {
        const char* what;
        const char* wonKey;
        bool storedLock;
        const char* storedNumber;
        bool lock;  // region 1's boss missions after the win
        const char* opened;  // the log line, or empty for none
    };
    // With the opening at 2, winning 1 changes nothing, while 2 and 3 both open the boss missions.
    // Testing for "at least" and not "equal" lets a player who is already past mission 2 still get
    // them. Missions that are already open log nothing and keep their number.
    const Case cases[] = {
        {"before the opening mission", "1-standard-1", true, "1", true, ""},
        {"at it", "1-standard-2", true, "1", false, "region 1's boss missions are open: standard mission 2 is won"},
        {"past it (a save from before the rule)", "1-standard-3", true, "1", false,
         "region 1's boss missions are open: standard mission 3 is won"},
        {"another region's win", "2-standard-3", true, "1", true,
         "region 2's boss missions are open: standard mission 3 is won"},
        {"already open: kept open, its number kept", "1-standard-2", false, "3", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The state is a parameter so that the same lookup serves the live table and the one read
        // back from disk.
        const auto bossProgress = [&](const plist::Table& state, std::size_t region) {
            return state.at("levelStatus").list()->at(region).table()->at("boss").table();
        };
        // Region 2 is put back to locked before each case, since the fourth case opens it. Region
        // 1 takes the case's own values.
        for (std::size_t region = 1; region <= 2; ++region) {
            bossProgress(*data.gameStateTable, region)->insert_or_assign("lock", region == 1 ? c.storedLock : true);
            bossProgress(*data.gameStateTable, region)->insert_or_assign("number", region == 1 ? c.storedNumber : "1");
        }
        // A new capture for each case keeps an opening logged by an earlier one from satisfying
        // the checks below.
        log::LogCapture captured;
        EXPECT_TRUE(rewrites([&] { data.setMissionTypeLockStatus(c.wonKey); }));
        // The lock is read from the file, not from memory: an opening made after the save would be
        // lost if the game ended there.
        const plist::TablePtr saved = liveOnDisk();
        EXPECT_EQ(*bossProgress(*saved, 1)->at("lock").boolean(), c.lock);
        EXPECT_EQ(*bossProgress(*saved, 1)->at("number").text(), c.storedNumber);
        // The shorter text matches an opening in either region, so an unwanted one is noticed too.
        EXPECT_EQ(captured.contains("missions are open"), *c.opened != '\0');
        if (*c.opened) {
            EXPECT_TRUE(captured.contains(c.opened));
        }
    }
}

TEST_F(DataService, TheSavedStateIsNeverWrittenBeforeItWasRead) {
    GlobalDataHandler& data = start();  // the first-run copy is done, the read is a frame away
    // Stands for a save whose content the service has not seen yet.
    TempFolder::write(livePath(), "player's save");
    data.setCurrentGold(1);
    // The setter above changed a table that was not read from disk. Writing it now would replace
    // the player's progress with a nearly empty state, so the save is refused.
    EXPECT_FALSE(data.saveGameState());
    EXPECT_EQ(TempFolder::read(livePath()), "player's save");
}

// ---- WeaponState over the fixture rifle: base damage 100, muzzle steps +10, +20, +30, one
// scope step +2 zoom ----

TEST_F(DataService, WeaponStateAddsBoughtStepsAndPreviewsTheNext) {
    GlobalDataHandler& data = loaded();
    struct Case {
        const char* storedMuzzle;  // null: the rifle has no saved entry
        int level;                 // as stored, even past the rifle's three steps
        float damage;              // an edited save's level adds no more than the steps there are
        float nextMuzzleDamage;
    };
    // Level 2 gives 100 + 10 + 20 = 130, and the preview adds the third step for 160. From level 3
    // on there is no further step, so both are 160. 2147483647 is the largest 32-bit int, so the
    // preview may not simply add one to the level. A negative level adds no step and previews
    // none.
    for (const Case c :
         {Case{nullptr, 0, 100, 110}, Case{"0", 0, 100, 110}, Case{"2", 2, 130, 160}, Case{"3", 3, 160, 160},
          Case{"7", 7, 160, 160}, Case{"2147483647", 2147483647, 160, 160}, Case{"-2", -2, 100, 100}}) {
        SCOPED_TRACE(c.storedMuzzle ? c.storedMuzzle : "no entry");
        // The entry is erased first so that the null case really has none and the others start
        // without the level before them.
        data.gameStateTable->at("upgradedWeapons").table()->erase("M24");
        if (c.storedMuzzle) data.saveWeaponUpgradeState("M24", "bu", c.storedMuzzle);
        WeaponState state;
        int reads = 0;
        // The callback is set before the init call because the reading that fires it happens
        // inside that call.
        state.stateRead = [&] { ++reads; };
        state.initWeaponStateWithKey("M24");
        EXPECT_TRUE(state.stateParsed);
        EXPECT_EQ(reads, 1);
        EXPECT_EQ(state.getCurrentUpgradeState(UpgradeType::Muzzle), c.level);
        EXPECT_FLOAT_EQ(state.currentWeaponStats.damage, c.damage);
        EXPECT_FLOAT_EQ(state.getDummyUpgradedStats(UpgradeType::Muzzle).damage, c.nextMuzzleDamage);
        // With no step to preview, the result equals the current values in each field, so a caller
        // can compare the two to see whether an upgrade changes anything.
        EXPECT_EQ(state.getDummyUpgradedStats(UpgradeType::Clip), state.currentWeaponStats);  // no clip steps
        // The maximum does not depend on the stored level: damage is 100 + 10 + 20 + 30, zoom is 4
        // + 2, and the reload time keeps its base value as no step changes it.
        const WeaponStats max = state.getMaxUpgradedStats();
        EXPECT_FLOAT_EQ(max.damage, 160.0f);
        EXPECT_EQ(max.zoomValue, 6);
        EXPECT_FLOAT_EQ(max.reloadTime, 2.5f);
    }
}

TEST_F(DataService, WeaponStateSavesAllEightCodes) {
    GlobalDataHandler& data = loaded();
    WeaponState state;
    state.initWeaponStateWithKey("M24");
    // This raises the level in the state object only. The stats follow once parseWeaponState runs,
    // and the disk once saveUpgradeState does.
    state.setUpgradeState(UpgradeType::Scope);
    EXPECT_EQ(state.getCurrentUpgradeState(UpgradeType::Scope), 1);
    EXPECT_EQ(state.currentWeaponStats.zoomValue, 4);  // not until it reads again
    EXPECT_TRUE(rewrites([&] { state.saveUpgradeState(); }));
    // Parsing reads the levels back from the saved-state table, so it has to follow the save to
    // pick up the new scope.
    state.parseWeaponState();
    EXPECT_EQ(state.currentWeaponStats.zoomValue, 6);

    const plist::TablePtr levels = liveOnDisk()->at("upgradedWeapons").table()->at("M24").table();
    // The codes of upgrades not bought are written too, as "0", which getUpgradeState reads as not
    // found.
    EXPECT_TRUE(*levels == *testing::table({{"cu", "0"},
                                            {"nv", "0"},
                                            {"sp", "0"},
                                            {"su", "0"},
                                            {"bu", "0"},
                                            {"sc", "1"},
                                            {"au", "0"},
                                            {"pu", "0"}}));
    EXPECT_TRUE(data.gameStateTable->at("upgradedWeapons").table()->contains("M24"));
}

TEST_F(DataService, WeaponStateOfAnUnknownRifleKeepsItsValues) {
    loaded();
    log::LogCapture captured;
    WeaponState state;
    state.initWeaponStateWithKey("M24");
    const WeaponStats before = state.currentWeaponStats;
    // A failed lookup clears the model but leaves the M24's numbers in place, so a caller has to
    // check myWeaponModel and not the stats to know whether the rifle was found.
    state.initWeaponStateWithKey("Musket");
    EXPECT_EQ(state.myWeaponModel, nullptr);
    EXPECT_EQ(state.currentWeaponStats, before);
    EXPECT_TRUE(captured.contains("The Weapon Model Could not be Found : Musket"));
}

}  // namespace
}  // namespace rg
