// The game controller over the shipped data: start-up work, the economy's rules and what each
// rule writes to the save, power-ups, ownership and the choice of mission scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StartedGame.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"

namespace rg {
namespace {

using testing::RewriteCounter;
using testing::StartedGame;

using GameController = StartedGame;

// Matches whole lines only: a log line that merely contains the wanted text is not counted, so
// callers pass the full line including any prefix such as "1988:".
long countOf(const std::vector<std::string>& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

TEST_F(GameController, FirstStartStoresMissingOptionsAndKeepsPresentOnes) {
    Settings& settings = Settings::instance();
    // Stored before the intro scene loads, and set to 0 because start-up fills in 1: if the
    // present value were overwritten, the difference would show.
    settings.setInt("blood", 0);
    runner->loadScene("IntroScene");
    runner->step();
    // The fallback of -1 is neither of the values used here, so an option that was not stored
    // fails the check instead of passing on its default.
    for (const char* key : {"music", "audio", "notifs", "graphics"})
        EXPECT_EQ(settings.getInt(key, -1), 1) << key;
    EXPECT_EQ(settings.getInt("blood", -1), 0);

    // The first start stored 1 for this key. Changing it to 0 and starting again separates "store
    // when absent" from "store at every start".
    settings.setInt("music", 0);
    newRun();  // a new engine reads the settings back from the save folder
    runner->loadScene("IntroScene");
    runner->step();
    Settings& reread = Settings::instance();
    EXPECT_EQ(reread.getInt("music", -1), 0);
    EXPECT_EQ(reread.getInt("blood", -1), 0);
    EXPECT_EQ(reread.getInt("audio", -1), 1);
}

TEST_F(GameController, RatesTheDeviceByItsInstalledMemory) {
    struct Case {
        int32_t ram;
        bool high;
        const char* line;
    };
    // The two figures sit on either side of the boundary: 1400 MB still rates low, and 1401 MB is
    // the first that rates high.
    for (const Case& c : {Case{1400, false, "Low quality set."}, Case{1401, true, "High quality set."}}) {
        SCOPED_TRACE(c.ram);
        // Both the memory figures and the log capture have to be in place before the new run,
        // because the rating and its log lines come from start-up. A capture per pass also keeps
        // the counts at 1 instead of adding up over the cases.
        memory = MemoryFigures{c.ram, 512};
        log::LogCapture log;
        newRun();
        runner->loadScene("IntroScene");
        runner->step();
        EXPECT_EQ(GlobalGameController::Instance().highQualitySettings, c.high);
        const auto lines = log.lines();
        EXPECT_EQ(countOf(lines, "RAM " + std::to_string(c.ram) + " MB"), 1);
        EXPECT_EQ(countOf(lines, "Graphics memory: 512 MB"), 1);
        EXPECT_EQ(countOf(lines, c.line), 1);
    }
}

TEST_F(GameController, IsEmptyUntilTheDataIsAnnouncedAndThenMatchesTheSave) {
    log::LogCapture log;
    runner->loadScene("IntroScene");
    // One second in, the controller already exists but the data has not been announced, so it must
    // show empty values: zero money, no weapon state and a null mission. The five further seconds
    // below carry it past the announcement.
    runner->advanceSeconds(1.0);
    GlobalGameController& game = GlobalGameController::Instance();
    EXPECT_EQ(game.getMoney(), 0);
    EXPECT_FALSE(game.equippedWeaponState.has_value());
    EXPECT_EQ(game.selectedLevel, nullptr);
    EXPECT_FALSE(GlobalEnergyHandler::Instance().ready());

    runner->advanceSeconds(5.0);
    // The expected values are read from the save file rather than written as numbers, so the
    // checks compare the controller with what is stored and go on working if the shipped balances
    // change.
    const plist::TablePtr save = liveOnDisk();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(game.getGold(), *save->at("gold").integer());
    EXPECT_EQ(game.getMoney(), *save->at("money").integer());
    EXPECT_EQ(game.getCurrentEnergy(), *save->at("energy").integer());
    EXPECT_EQ(game.currentXp, *save->at("xp").integer());
    EXPECT_EQ(game.getCurrentLevel(), 1);
    EXPECT_EQ(game.getEquipedWeaponKey(), *save->at("equippedGun").text());
    EXPECT_EQ(game.getEquipedCarKey(), *save->at("equippedCar").text());
    ASSERT_TRUE(game.equippedWeaponState.has_value());
    ASSERT_NE(game.equippedWeaponState->myWeaponModel, nullptr);
    EXPECT_EQ(game.equippedWeaponState->myWeaponModel->gunKey, game.getEquipedWeaponKey());
    ASSERT_NE(game.equippedCarModel, nullptr);
    EXPECT_EQ(game.equippedCarModel->carKey, game.getEquipedCarKey());
    EXPECT_EQ(game.getSelectedLevel(), "1-standard-1");
    EXPECT_NE(game.selectedLevel, nullptr);
    EXPECT_EQ(game.levelNameStruct.levelType, "standard");
    EXPECT_EQ(game.slowmoPowerUp, 3);
    EXPECT_TRUE(GlobalEnergyHandler::Instance().ready());
    EXPECT_EQ(countOf(log.lines(), "1988:data loaded from files"), 1);
    EXPECT_EQ(countOf(log.lines(), "1988: the game's data and the saved game are loaded"), 1);

    runner->step(2);  // the progress screen turns to "Ready" a frame after being told
    ASSERT_NE(IntroSceneUIController::Instance(), nullptr);
    EXPECT_TRUE(IntroSceneUIController::Instance()->dataAnnounced());
}

TEST_F(GameController, PowerUpCountsComeFromTheSave) {
    loaded();
    GlobalDataHandler& data = GlobalDataHandler::Instance();
    data.setPowerupValue("spotter", 7);
    // The entry is taken out of the table in memory, and the save that follows puts that gap into
    // the file, where the next run finds it. The spotter count is 7 so that it can't be confused
    // with the 3 given for an absent entry.
    data.gameStateTable->at("powerups").table()->erase("stable");
    data.saveGameState();
    newRun();
    GlobalGameController& game = loaded();
    EXPECT_EQ(game.spotterPowerUp, 7);
    EXPECT_EQ(game.stablePowerUp, 3);  // a count the save does not hold
}

TEST_F(GameController, LevelFollowsExperience) {
    struct Case {
        int32_t xp;
        int32_t level;
        float progress;
    };
    GlobalGameController& game = loaded();
    // The cases are the edges of the levels: level 1 runs from 0 to 3 experience, level 2 from 4
    // to 8, and level 3 starts at 9. Progress counts from the last value of the level before: 4
    // gives (4 - 3) / 5 = 0.2, 8 gives (8 - 3) / 5 = 1, and 9 gives (9 - 8) / 7.
    for (const Case& c :
         {Case{0, 1, 0.0f}, Case{3, 1, 1.0f}, Case{4, 2, 0.2f}, Case{8, 2, 1.0f}, Case{9, 3, 1.0f / 7.0f}}) {
        SCOPED_TRACE(c.xp);
        // addToXp adds to the total, so it is put back to zero first. Without this the third case
        // would reach 0 + 3 + 4 = 7 instead of 4.
        game.currentXp = 0;
        game.addToXp(c.xp);
        EXPECT_EQ(game.getCurrentLevel(), c.level);
        EXPECT_FLOAT_EQ(game.getLevelProgress(), c.progress);
        EXPECT_EQ(savedInteger("xp"), c.xp);
    }
}

TEST_F(GameController, EnergyIsClampedAndSaved) {
    struct Case {
        const char* what;
        int32_t start;
        bool force;
        int32_t amount;
        int32_t expected;
    };
    GlobalGameController& game = loaded();
    // Energy is held to 0..10 on both paths: 2 - 3 = -1 becomes 0, 8 + 5 = 13 becomes 10, and a
    // forced 12 or -1 is brought to the nearer end.
    for (const Case& c :
         {Case{"spend more than there is", 2, false, -3, 0}, Case{"refill past the top", 8, false, 5, 10},
          Case{"set above the top", 3, true, 12, 10}, Case{"set below zero", 3, true, -1, 0},
          Case{"spend a little", 7, false, -2, 5}}) {
        SCOPED_TRACE(c.what);
        game.forceSetEnergy(c.start);
        if (c.force) {
            game.forceSetEnergy(c.amount);
        } else {
            game.changeEnergy(c.amount);
        }
        // The controller, the table in memory and the file must all hold the clamped value, not
        // the amount asked for.
        EXPECT_EQ(game.getCurrentEnergy(), c.expected);
        EXPECT_EQ(GlobalDataHandler::Instance().getCurrentEnergy(), c.expected);
        EXPECT_EQ(savedInteger("energy"), c.expected);
    }
}

TEST_F(GameController, BalancesAreUnlimitedAndEveryChangeIsSaved) {
    GlobalGameController& game = loaded();
    const int32_t gold = game.getGold();
    EXPECT_TRUE(game.isEnoughGold(gold));
    EXPECT_FALSE(game.isEnoughGold(gold + 1));
    // setGold takes a change, not a new balance: gold - (gold + 5) leaves -5. setMoney below works
    // the same way.
    game.setGold(-(gold + 5));  // callers test first; the balance itself is not guarded
    EXPECT_EQ(game.getGold(), -5);
    EXPECT_EQ(savedInteger("gold"), -5);

    const int32_t money = game.getMoney();
    game.setMoney(250);
    EXPECT_EQ(game.getMoney(), money + 250);
    EXPECT_TRUE(game.isEnoughMoneyFor(money + 250));
    EXPECT_FALSE(game.isEnoughMoneyFor(money + 251));
    EXPECT_EQ(savedInteger("money"), money + 250);

    game.forceSetEnergy(4);
    EXPECT_TRUE(game.isEnoughEnergy(4));
    EXPECT_FALSE(game.isEnoughEnergy(5));
}

TEST_F(GameController, BuyingARifleRewritesTheSaveOnceAndOnlyWhenNew) {
    GlobalGameController& game = loaded();
    ASSERT_TRUE(game.isWeaponOwned("M24"));
    ASSERT_FALSE(game.isWeaponOwned("QBU-88"));
    {
        const std::string before = testing::TempFolder::read(livePath());
        RewriteCounter rewrites(livePath());
        // A count of zero rewrites means something only if the counter is really watching the
        // file, so this is checked before the purchase that should write nothing.
        ASSERT_TRUE(rewrites.watching());
        game.buyWeapon("M24");
        EXPECT_EQ(rewrites.count(), 0);
        EXPECT_EQ(testing::TempFolder::read(livePath()), before);
    }
    RewriteCounter rewrites(livePath());
    game.buyWeapon("QBU-88");
    EXPECT_EQ(rewrites.count(), 1);
    EXPECT_TRUE(game.isWeaponOwned("QBU-88"));
    // An owned item is stored under its key with that same key as its text. Vehicles go into the
    // same table, so rifle and vehicle keys share one set of names.
    EXPECT_EQ(*liveOnDisk()->at("isBought").table()->at("QBU-88").text(), "QBU-88");
}

TEST_F(GameController, BuyingAVehicleRecordsItInOneRewrite) {
    GlobalGameController& game = loaded();
    RewriteCounter rewrites(livePath());
    game.buyCar("taxi");
    EXPECT_EQ(rewrites.count(), 1);
    EXPECT_TRUE(game.isCarOwned("taxi"));
    EXPECT_TRUE(liveOnDisk()->at("isBought").table()->contains("taxi"));
}

TEST_F(GameController, EquippingStoresTheKeyAndReadsTheRecord) {
    GlobalGameController& game = loaded();
    game.equipThisWeapon("QBU-88");
    EXPECT_EQ(game.getEquipedWeaponKey(), "QBU-88");
    ASSERT_NE(game.equippedWeaponState->myWeaponModel, nullptr);
    EXPECT_EQ(game.equippedWeaponState->myWeaponModel->gunKey, "QBU-88");
    EXPECT_EQ(*liveOnDisk()->at("equippedGun").text(), "QBU-88");

    game.equipThisCar("taxi");
    ASSERT_NE(game.equippedCarModel, nullptr);
    EXPECT_EQ(game.equippedCarModel->carKey, "taxi");
    EXPECT_EQ(*liveOnDisk()->at("equippedCar").text(), "taxi");

    // An unknown key is still taken as the equipped one, but its record becomes null. A key being
    // set is therefore no proof of a model, and users of equippedCarModel must check it.
    game.equipThisCar("hovercraft");
    EXPECT_EQ(game.equippedCarModel, nullptr);
    EXPECT_EQ(game.getEquipedCarKey(), "hovercraft");
}

TEST_F(GameController, UsingAPowerUpSpendsOneUntilNoneAreLeft) {
    GlobalGameController& game = loaded();
    GlobalDataHandler& data = GlobalDataHandler::Instance();
    // Only the controller's field is set here, not the table. The 0 expected in the table
    // afterwards shows that the controller's reduced count is what gets written, not the table's
    // own count less one.
    game.slowmoPowerUp = 1;
    {
        RewriteCounter rewrites(livePath());
        EXPECT_TRUE(game.usePowerUp("slowmo"));
        EXPECT_EQ(rewrites.count(), 1);
    }
    EXPECT_EQ(game.slowmoPowerUp, 0);
    EXPECT_EQ(data.getPowerupValue("slowmo"), 0);
    EXPECT_EQ(*liveOnDisk()->at("powerups").table()->at("slowmo").integer(), 0);

    RewriteCounter rewrites(livePath());
    EXPECT_FALSE(game.usePowerUp("slowmo"));
    EXPECT_FALSE(game.usePowerUp("Slowmo"));
    EXPECT_EQ(rewrites.count(), 0);
    EXPECT_EQ(game.slowmoPowerUp, 0);
}

TEST_F(GameController, AddingPowerUpsChangesTheTableButNotTheFile) {
    GlobalGameController& game = loaded();
    RewriteCounter rewrites(livePath());
    game.incrementPowerup("spotter", 2);
    // A name that is no known power-up is ignored, and no entry is created for it in the table.
    game.incrementPowerup("laser", 2);
    EXPECT_EQ(game.spotterPowerUp, 5);
    EXPECT_EQ(GlobalDataHandler::Instance().getPowerupValue("spotter"), 5);
    EXPECT_FALSE(GlobalDataHandler::Instance().gameStateTable->at("powerups").table()->contains("laser"));
    // Added power-ups stay in memory until something else saves the game state, unlike a used one,
    // which is written at once.
    EXPECT_EQ(rewrites.count(), 0);
}

TEST_F(GameController, SelectingAMissionReadsItsNumberAndRecord) {
    GlobalGameController& game = loaded();
    game.setThisLevel("1-standard-12");
    EXPECT_EQ(game.getSelectedLevelInInt(), 12);
    ASSERT_NE(game.selectedLevel, nullptr);
    EXPECT_EQ(game.levelNameStruct.regionNumber, 1);
    EXPECT_EQ(game.levelNameStruct.levelNumber, 12);

    const int32_t required = game.selectedLevel->energyRequired;
    // With a requirement of 0, the "one less" step below would be clamped from -1 back to 0 and
    // the mission would still be startable, so the record must ask for at least 1.
    ASSERT_GT(required, 0);
    game.forceSetEnergy(required);
    EXPECT_TRUE(game.isLevelStartable());
    game.forceSetEnergy(required - 1);
    EXPECT_FALSE(game.isLevelStartable());

    // Full energy rules out a shortage as the reason, leaving the null record as what makes the
    // mission unstartable.
    game.forceSetEnergy(10);
    game.setThisLevel("9-standard-1");  // no such mission
    EXPECT_EQ(game.selectedLevel, nullptr);
    EXPECT_FALSE(game.isLevelStartable());
}

TEST_F(GameController, TutorialScenesAreAlwaysStartable) {
    struct Case {
        const char* scene;
        bool tutorial;
    };
    GlobalGameController& game = loaded();
    // Selecting a mission that does not exist leaves no record, so a startable answer can come
    // only from the active scene's name. The match is case-sensitive: "1-Tutorial-1" does not
    // count.
    game.setThisLevel("9-standard-1");
    for (const Case& c :
         {Case{"1-tutorial-2", true}, Case{"1-Tutorial-1", false}, Case{"1-standard-1", false}}) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(SceneManager::loadScene(c.scene));
        runner->step();
        EXPECT_EQ(game.CurrentLevelIsTutorial(), c.tutorial);
        EXPECT_EQ(game.isLevelStartable(), c.tutorial);
    }
}

TEST_F(GameController, DrivingAndSupportMissionsShareTheFirstNineteenScenes) {
    struct Case {
        const char* selected;
        const char* scene;
    };
    GlobalGameController& game = loaded();
    // The driving and support numbers fit the remainder by 20, with 0 turned into 1: 25 gives 5,
    // while 20 and 40 give 1. Numbers up to 19 stay as they are, and standard missions keep their
    // own scene whatever the number.
    for (const Case& c : {Case{"2-driving-25", "2-driving-5"}, Case{"2-driving-20", "2-driving-1"},
                          Case{"2-support-40", "2-support-1"}, Case{"1-support-19", "1-support-19"},
                          Case{"2-standard-25", "2-standard-25"}}) {
        SCOPED_TRACE(c.selected);
        game.setThisLevel(c.selected);
        // Held from before the load, because loading replaces the selected name with the scene's
        // name. The record must stay that of the chosen mission: 2-driving-25 plays in scene
        // 2-driving-5 with its own record.
        const auto record = game.selectedLevel;
        EXPECT_EQ(game.sceneForSelectedLevel(), c.scene) << "named before anything is loaded";
        EXPECT_EQ(game.getSelectedLevel(), c.selected);
        game.loadCurrentlySelectedLevel();
        runner->step();
        EXPECT_EQ(runner->activeScene().name(), c.scene);
        EXPECT_EQ(game.getSelectedLevel(), c.scene);  // what a win will record
        EXPECT_EQ(game.selectedLevel, record);
        // The controller outlives the scene change, which is what lets the `game` reference be
        // used again in the next pass.
        EXPECT_EQ(&GlobalGameController::Instance(), &game);
    }
}

}  // namespace
}  // namespace rg
