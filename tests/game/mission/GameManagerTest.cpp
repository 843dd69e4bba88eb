// A mission from its first frame to its end: the level set-up it plays, the cut scene and the
// briefing, the one end with its pay, unlock and save, train damage, and the counted figures.
#include <gtest/gtest.h>

#include <cerrno>
#include <limits>
#include <string>
#include <vector>

#include "MissionFixture.h"
#include "engine/core/AtomicFileWriter.h"
#include "engine/core/BackgroundFileWriter.h"
#include "engine/core/Culture.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/InterstitialPacing.h"
#include "game/mission/DinoAI.h"
#include "game/mission/GameManager.h"
#include "game/mission/GamePlayUIManager.h"
#include "game/mission/Level.h"
#include "game/mission/MessageUI.h"
#include "kits/ads/AdOverlay.h"
#include "kits/ads/AdsService.h"
#include "kits/character/CharacterEvents.h"
#include "kits/character/CharacterMotor.h"

namespace rg {
namespace {

using testing::MissionLayout;
using testing::TempFolder;
using GameManagerTest = testing::MissionTest;

// The region read is the second entry of levelStatus, index 1. Progress is kept there as text and
// not as an integer, so callers compare with "1" or "2". Nothing is checked on the way down: the
// save must hold levelStatus, the mission type and its "number".
std::string savedProgress(const plist::TablePtr& save, const std::string& type) {
    const plist::Value& region = (*save->at("levelStatus").list())[1];
    return *region.table()->at(type).table()->at("number").text();
}

// The number at the end of the mission key counts from one, the levels from zero, so the level is
// (number - 1) modulo the count: mission 11 with four levels gives 10 % 4 = 2, and with a single
// level every number gives 0.
TEST_F(GameManagerTest, PlaysTheLevelSetUpOfTheMissionNumberWrappingRound) {
    struct Case {
        const char* mission;
        int levels;
        int expected;
    };
    for (const Case& c : {Case{"1-standard-1", 4, 0}, Case{"1-standard-4", 4, 3}, Case{"1-standard-5", 4, 0},
                          Case{"1-standard-11", 4, 2}, Case{"1-standard-7", 1, 0}}) {
        SCOPED_TRACE(c.mission);
        play(MissionLayout().withLevels(c.levels), c.mission);
        EXPECT_EQ(game().currentLevelNum, c.expected);
        // The fixture builds each level inactive, so the one found active was switched on by the
        // game. Checking the others too catches a second level left running beside it.
        for (int i = 0; i < c.levels; ++i)
            EXPECT_EQ(object("Level " + std::to_string(i)).activeSelf(), i == c.expected) << "level " << i;
    }
}

TEST_F(GameManagerTest, ASceneWithoutLevelSetUpsGoesBackToTheMainMenu) {
    // The capture has to exist before play(), which already runs the first frame, or a message
    // written while the mission opens would be missed.
    log::LogCapture log;
    play(MissionLayout().withLevels(0));
    runner->step();
    EXPECT_TRUE(log.contains("has no level set-ups"));
    EXPECT_EQ(runner->activeScene().name(), "MainMenu");
}

TEST_F(GameManagerTest, TheMissionOpensOnTheCutSceneWithTheTrainWhole) {
    play(MissionLayout().withEnemies(2));
    // The fixture sets the bar's range of 0 to 100 but not its value, so the full bar is the
    // game's doing.
    EXPECT_EQ(get<Slider>("Canvas/HUD/Damage Bar").value(), 100.0f);
    EXPECT_TRUE(object("Canvas/Cut Scene").activeSelf());
    // The fixture leaves these objects switched on, so finding them off shows that the opening of
    // the mission put them away. The enemies' object is the level's EnemyManager; the poachers
    // themselves are children of the level's root.
    for (const char* off : {"Canvas/HUD", "Canvas/Controls", "Player Camera", "Level 0/Enemies"})
        EXPECT_FALSE(object(off).activeSelf()) << off;
    EXPECT_TRUE(object("Level 0/Cut Scene Camera").activeSelf());
    EXPECT_TRUE(object("Level 0/Cut Scene Path").activeSelf());
    EXPECT_FALSE(game().LevelEnd);
    EXPECT_NE(game().describe().find("state=cutscene"), std::string::npos);
}

TEST_F(GameManagerTest, AFullScreenAdvertComesOnlyOnceDueAndTheCutSceneWaitsUntilItCloses) {
    // The advertising provider started, as the consent at start-up does.
    const auto withAdverts = MissionLayout().withExtra([](Scene&) { AdsService::sharedInstance()->initialise(true); });
    for (const int finished : {0, 2}) {
        SCOPED_TRACE(finished);
        // The count is written before play() because the choice for or against an advert falls
        // while the mission opens. It outlasts the new run that play() starts.
        Settings::instance().setInt(InterstitialPacing::kMissionsFinishedKey, finished);
        play(withAdverts);
        EXPECT_EQ(AdsService::sharedInstance()->overlay(), nullptr) << "a new player's first missions";
        EXPECT_TRUE(object("Canvas/Cut Scene").activeSelf());
        game().LevelEndEvent(false);
        // A lost mission counts as finished too: the count goes up by one though LevelEndEvent()
        // was given false.
        EXPECT_EQ(Settings::instance().getInt(InterstitialPacing::kMissionsFinishedKey), finished + 1);
    }

    Settings::instance().setInt(InterstitialPacing::kMissionsFinishedKey, 3);
    play(withAdverts, "1-standard-2");
    AdOverlay* advert = AdsService::sharedInstance()->overlay();
    ASSERT_NE(advert, nullptr) << "the fourth mission";
    // These are real seconds, so a cut scene that waited on a short timer, and not on the advert's
    // closing, would have started by now and switched the level on.
    advanceReal(5.0);
    EXPECT_FALSE(object("Level 0").activeSelf()) << "the cut scene has not started under the advert";
    EXPECT_FALSE(object("Canvas/Cut Scene").activeSelf());
    advert->close();
    // Closing the advert does not start the cut scene within the same call; two frames are allowed
    // for the level, its camera and the panel to come on.
    runner->step();
    runner->step();
    EXPECT_TRUE(object("Level 0").activeSelf());
    EXPECT_TRUE(object("Level 0/Cut Scene Camera").activeSelf());
    EXPECT_TRUE(object("Canvas/Cut Scene").activeSelf());
    EXPECT_NE(game().describe().find("state=cutscene"), std::string::npos);

    game().LevelEndEvent(false);
    // The replay loads the mission's scene again, so the choice about an advert is made a second
    // time, now with a recent advert behind it. The tap runs three frames itself before the two
    // below.
    tap("Canvas/Fail Menu/Replay");
    runner->step();
    runner->step();
    EXPECT_EQ(AdsService::sharedInstance()->overlay(), nullptr) << "a replay within three minutes of the last";
    EXPECT_TRUE(object("Canvas/Cut Scene").activeSelf());
}

TEST_F(GameManagerTest, TheCutSceneEndsWhenTheCameraStopsAtTheEndOfItsPathAndOnlyThen) {
    struct Case {
        OverflowMode overflow;
        bool ends;
    };
    for (const Case& c : {Case{OverflowMode::Stop, true}, Case{OverflowMode::Cycle, false},
                          Case{OverflowMode::PingPong, false}}) {
        SCOPED_TRACE(static_cast<int>(c.overflow));
        // The fixture sets the camera's speed to the path's length divided by these seconds, so
        // the camera reaches the end two seconds in. The looks at 1.9 and at 1.9 + 0.2 = 2.1
        // seconds fall just before and just after. With Cycle or PingPong the camera moves on past
        // that moment and the cut scene stays.
        play(MissionLayout().withCutScene(2, c.overflow));
        runner->advanceSeconds(1.9);
        EXPECT_TRUE(object("Canvas/Cut Scene").activeSelf());
        runner->advanceSeconds(0.2);
        EXPECT_EQ(object("Canvas/Cut Scene").activeSelf(), !c.ends);
        EXPECT_EQ(object("Canvas/HUD").activeSelf(), c.ends);
    }
}

TEST_F(GameManagerTest, TheCutSceneEndHandsOverAndTheBriefingHoldsTheGameUntilDismissed) {
    play(MissionLayout().withEnemies(2));
    endCutScene();
    for (const char* on : {"Canvas/HUD", "Canvas/Controls", "Player Camera", "Level 0/Enemies"})
        EXPECT_TRUE(object(on).activeSelf()) << on;
    EXPECT_FALSE(object("Canvas/Cut Scene").activeSelf());
    EXPECT_FALSE(object("Level 0/Cut Scene Camera").activeSelf());
    // The start point stands at x = 2 and the fixture gives the player no position of its own, so
    // the two agree only because the hand-over moved the player.
    EXPECT_EQ(object("Player").transform().position(), object("Level 0/_Start_Point").transform().position());

    // The delay is bracketed: 0.1 seconds before it is up there is no message, and 0.15 seconds
    // later, 0.05 past it, the message must be there.
    runner->advanceSeconds(GameManager::kBriefingDelay - 0.1);
    EXPECT_FALSE(object("Canvas/Message").activeSelf());
    runner->advanceSeconds(0.15);
    ASSERT_TRUE(object("Canvas/Message").activeSelf());
    EXPECT_EQ(get<Text>("Canvas/Message/Heading").text(), "Important Information");
    // Only the beginning is compared, because the first mission's briefing goes on after the story
    // with the objective and the controls.
    EXPECT_TRUE(get<Text>("Canvas/Message/Content").text().starts_with(
        GlobalGameController::Instance().selectedLevel->levelMessage));
    EXPECT_FLOAT_EQ(Time::timeScale(), MessageUI::kHeldTimeScale);
    EXPECT_NE(game().describe().find("state=briefing"), std::string::npos);

    tap("Canvas/Message/OK");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(object("Canvas/Message").activeSelf());
    EXPECT_NE(game().describe().find("state=play"), std::string::npos);
}

TEST_F(GameManagerTest, ASuccessPaysTheMoneyAndXpUnlocksTheNextMissionAndEndsTheMissionForGood) {
    play();
    startPlaying();
    GlobalGameController& controller = GlobalGameController::Instance();
    const LevelModel& mission = *controller.selectedLevel;
    ASSERT_GT(mission.levelMoneyReward, 0);
    ASSERT_GT(mission.levelXpReward, 0);
    // Money and XP are noted before the end, so the checks below measure the gain and do not
    // depend on what a new player starts with. Each sum is checked in the controller and again in
    // the save, since one could be right without the other.
    const int money = controller.getMoney();
    const int xp = controller.currentXp;

    game().LevelEndEvent(true);
    EXPECT_EQ(controller.getMoney(), money + mission.levelMoneyReward);
    EXPECT_EQ(controller.currentXp, xp + mission.levelXpReward);
    EXPECT_EQ(savedInteger("money"), money + mission.levelMoneyReward);
    EXPECT_EQ(savedInteger("xp"), xp + mission.levelXpReward);
    // The progress was "1" before the win, as the tests of a lost mission and of one without a
    // record show, so "2" is the next mission unlocked.
    EXPECT_EQ(savedProgress(liveOnDisk(), "standard"), "2");
    EXPECT_TRUE(object("Canvas/Success Menu").activeSelf());
    EXPECT_EQ(get<Text>("Canvas/Success Menu/Heading").text(), "Mission Success");
    EXPECT_EQ(get<Text>("Canvas/Success Menu/Reward").text(), formatCurrency(mission.levelMoneyReward, 0));
    EXPECT_TRUE(object("Canvas/Success Menu/Double Reward").activeSelf());

    // Whatever comes after, the mission stays won and paid once.
    const float bar = get<Slider>("Canvas/HUD/Damage Bar").value();
    // Four things that could disturb a finished mission are tried: a second win, a late loss, the
    // player's death and a train contact, which during play would take 5 from the bar.
    game().LevelEndEvent(true);
    game().LevelEndEvent(false);
    get<CharacterMotor>("Player").Die();
    game().DamagTaking();
    EXPECT_EQ(controller.getMoney(), money + mission.levelMoneyReward);
    EXPECT_FALSE(object("Canvas/Fail Menu").activeSelf());
    EXPECT_EQ(get<Slider>("Canvas/HUD/Damage Bar").value(), bar);
    EXPECT_EQ(game().totalMissionReward, mission.levelMoneyReward);
}

// What a won mission leaves on disk: the progress, the XP and the money, read from one file.
struct SavedWin {
    std::string progress;
    int32_t xp = 0;
    int32_t money = 0;
    // Two wins are equal only if all three figures agree. A file with the new money beside the old
    // progress therefore matches neither the state before the win nor the one after it.
    bool operator==(const SavedWin&) const = default;
};

SavedWin savedWin(const plist::TablePtr& save) {
    return {savedProgress(save, "standard"), *save->at("xp").integer(), *save->at("money").integer()};
}

// The disk stops working at the n-th step of the writer (the n-th system call it makes for the
// game), and every step after fails too, as when the game is killed there. The saves handed to the
// background writer meanwhile are waited for before the steps are counted and the disk mends.
class DiskStopsAt {
  public:
    // The count goes up at failing steps as well. With n = 2 the steps numbered 0 and 1 succeed
    // and the third fails, as does all that follows; with n = 0 the very first fails. The hook
    // holds a pointer to this object, so it must be taken out before the object goes.
    explicit DiskStopsAt(int n) {
        setAtomicWriteFaultForTesting([this, n](AtomicWriteStep) { return steps_++ >= n ? EIO : 0; });
    }
    // The order matters: with the hook removed first, a save still waiting in the background would
    // be written by a working disk, and the test would see a whole save where it meant to break
    // one.
    ~DiskStopsAt() {
        Engine::current().fileWriter().flush();
        setAtomicWriteFaultForTesting({});
    }
    // Without the wait the count could be read while the background writer is still adding to it,
    // and would come out too low.
    int steps() const {
        Engine::current().fileWriter().flush();
        return steps_;
    }

  private:
    int steps_ = 0;
};

// The first win only counts the writer's steps. Then the same win is played once for each place
// the disk can stop, and after each the live file and its backup must both hold the state from
// before the win or the one from after it, with no mix of the two.
TEST_F(GameManagerTest, AWinIsSavedWholeOrNotAtAllWhereverTheDiskStops) {
    const auto playToTheEnd = [this] {
        // The saves are wiped so that each round starts from the same state. Only then do the two
        // states noted once, before the loop, hold for all its rounds.
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        play();
        startPlaying();
    };
    playToTheEnd();
    const SavedWin before = savedWin(liveOnDisk());
    int stepsOfAWin = 0;
    {
        // No count reaches this limit, so nothing fails and the object serves as a counter.
        const DiskStopsAt never(std::numeric_limits<int>::max());
        game().LevelEndEvent(true);
        stepsOfAWin = never.steps();
    }
    const SavedWin after = savedWin(liveOnDisk());
    // All three figures must change, or a half-written save could pass: if the win left the money
    // as it was, a file that lacked only the money's update would look like a whole one.
    ASSERT_NE(before.progress, after.progress);
    ASSERT_NE(before.money, after.money);
    ASSERT_NE(before.xp, after.xp);
    ASSERT_GT(stepsOfAWin, 0);

    // The upper bound is included on purpose. If a win takes 8 steps, numbered 0 to 7, then n = 8
    // lets them all through and checks the undisturbed save as well.
    for (int n = 0; n <= stepsOfAWin; ++n) {
        SCOPED_TRACE("the disk stops at step " + std::to_string(n));
        playToTheEnd();
        {
            // The inner block ends the object's life before the files are read, so the waiting
            // saves have met the broken disk and the hook is gone by then.
            const DiskStopsAt stop(n);
            game().LevelEndEvent(true);
        }
        for (const auto& file : {livePath(), std::filesystem::path(livePath().string() + ".bak")}) {
            const SavedWin onDisk = savedWin(plist::testing::readTree(TempFolder::read(file)));
            EXPECT_TRUE(onDisk == before || onDisk == after)
                << file.filename() << ": progress " << onDisk.progress << " xp " << onDisk.xp << " money "
                << onDisk.money;
        }
    }
}

TEST_F(GameManagerTest, AWinNeverWrapsTheMoneyOrTheXp) {
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    std::filesystem::create_directories(saves);
    // The game's own starting data is used as the base, so the save is complete and only the two
    // figures under test differ. It has to be on disk before play(), which loads it.
    plist::TablePtr save =
        plist::testing::readTree(TempFolder::read(RAILGUARD_SOURCE_DIR "/content/GameStateData.plist"));
    save->insert_or_assign("money", kTop - 100);
    save->insert_or_assign("xp", kTop - 2);
    TempFolder::write(livePath(), plist::testing::writtenText(*save));
    play();
    startPlaying();
    game().LevelEndEvent(true);
    // The win is saved in the background; without this wait the files below could still hold the
    // old figures.
    runner->engine().fileWriter().flush();
    GlobalGameController& controller = GlobalGameController::Instance();
    EXPECT_EQ(controller.getMoney(), kTop);
    EXPECT_EQ(controller.currentXp, kTop);
    for (const auto& file : {livePath(), std::filesystem::path(livePath().string() + ".bak")}) {
        const plist::TablePtr onDisk = plist::testing::readTree(TempFolder::read(file));
        EXPECT_EQ(*onDisk->at("money").integer(), kTop) << file;
        EXPECT_EQ(*onDisk->at("xp").integer(), kTop) << file;
    }
    // Spending from the top takes exactly the price.
    controller.setMoney(-550);
    // setMoney() takes a change and not a new balance, so -550 leaves 2147483647 - 550 =
    // 2147483097.
    EXPECT_EQ(controller.getMoney(), kTop - 550);
}

TEST_F(GameManagerTest, TheTwentyFirstTrainContactFailsTheMissionAndLaterOnesChangeNothing) {
    play();
    startPlaying();
    const int money = GlobalGameController::Instance().getMoney();
    Slider& bar = get<Slider>("Canvas/HUD/Damage Bar");
    // Each contact takes 5 from the bar, so the twentieth brings it to 100 - 5 * 20 = 0. An empty
    // bar is not yet a loss; it is the next contact that ends the mission.
    for (int contact = 1; contact <= 20; ++contact) {
        game().DamagTaking();
        EXPECT_FLOAT_EQ(bar.value(), 100.0f - 5.0f * contact) << "contact " << contact;
    }
    EXPECT_FALSE(game().LevelEnd);
    game().DamagTaking();
    EXPECT_TRUE(game().LevelEnd);
    EXPECT_TRUE(object("Canvas/Fail Menu").activeSelf());
    EXPECT_EQ(get<Text>("Canvas/Fail Menu/Heading").text(), "Mission Failed");
    EXPECT_FALSE(object("Canvas/Fail Menu/Double Reward").activeSelf());
    EXPECT_EQ(get<Text>("Canvas/Fail Menu/Reward").text(), "$0");
    EXPECT_EQ(GlobalGameController::Instance().getMoney(), money);
    EXPECT_EQ(savedProgress(liveOnDisk(), "standard"), "1");

    // The first end counts in this direction too: a win reported after the loss shows no success
    // menu and pays nothing.
    game().DamagTaking();
    game().LevelEndEvent(true);
    EXPECT_FALSE(object("Canvas/Success Menu").activeSelf());
    EXPECT_EQ(GlobalGameController::Instance().getMoney(), money);
}

TEST_F(GameManagerTest, ThePlayersDeathFailsTheMission) {
    play();
    startPlaying();
    // The test does not call LevelEndEvent() here, so the end has to come from the motor's death
    // reaching the game.
    get<CharacterMotor>("Player").Die();
    EXPECT_TRUE(game().LevelEnd);
    EXPECT_TRUE(object("Canvas/Fail Menu").activeSelf());
}

TEST_F(GameManagerTest, AMissionWithoutARecordBriefsNothingPaysNothingAndUnlocksNothing) {
    log::LogCapture log;
    // The number still picks a level by wrapping round, so the mission can be played to its end
    // though there is no record to take a message or a reward from.
    play({}, "1-standard-999");
    const int money = GlobalGameController::Instance().getMoney();
    endCutScene();
    runner->advanceSeconds(GameManager::kBriefingDelay + 0.01);
    EXPECT_TRUE(log.contains("mission \"1-standard-999\" has no record: no briefing"));
    EXPECT_FALSE(object("Canvas/Message").activeSelf()) << "as the log says: no briefing";
    EXPECT_NE(game().describe().find("state=play"), std::string::npos);

    game().LevelEndEvent(true);
    EXPECT_EQ(game().totalMissionReward, 0);
    EXPECT_EQ(GlobalGameController::Instance().getMoney(), money);
    EXPECT_EQ(savedProgress(liveOnDisk(), "standard"), "1");
    EXPECT_TRUE(object("Canvas/Success Menu").activeSelf());
}

TEST_F(GameManagerTest, TheEndMenuCountsTheKilledThePlayersOwnShotsAndThePlayersDamage) {
    play(MissionLayout().withEnemies(6).withStrays(2));
    startPlaying();
    shootEnemy(0);
    shootEnemy(1);
    // A stray belongs to no level and is missing from the level's list of enemies, yet its death
    // counts as a kill: two poachers and one stray make the 3 below.
    get<DinoAI>("Stray 1").Deal(1000);
    CharacterEvents& kit = CharacterEvents::of(runner->engine());
    // Of these eight shots three miss, one meets scenery, two hit a body and two a head. Scenery
    // is no hit, so there are 2 + 2 = 4 hits, and 4 of 8 is an accuracy of 50 percent.
    const ShotResult shots[] = {ShotResult::Miss, ShotResult::Scenery, ShotResult::Body, ShotResult::Head,
                                ShotResult::Head, ShotResult::Miss, ShotResult::Body, ShotResult::Miss};
    for (ShotResult shot : shots) kit.playerShotFired.invoke(shot);
    for (int poacher = 0; poacher < 9; ++poacher) kit.shotFired.invoke();  // every gun's shots
    // Each blow is cut to whole points before it is added: 7 + 29 = 36. Adding first would give
    // 37.4 and show 37.
    kit.playerDamaged.invoke(7.9f);
    kit.playerDamaged.invoke(29.5f);
    game().LevelEndEvent(false);
    EXPECT_EQ(get<Text>("Canvas/Fail Menu/Kills").text(), "3") << "the killed, not the six gathered";
    EXPECT_EQ(get<Text>("Canvas/Fail Menu/Shots").text(), "8") << "the player's shots alone";
    EXPECT_EQ(get<Text>("Canvas/Fail Menu/Damage").text(), "36hp");
    EXPECT_EQ(game().totalHits, 4);
    EXPECT_EQ(game().totalHeadShots, 2);
    EXPECT_EQ(game().accuracyPercent(), 50);

    // The figures are the mission's: nothing after its end counts.
    kit.playerShotFired.invoke(ShotResult::Head);
    kit.playerDamaged.invoke(10.0f);
    EXPECT_EQ(game().totalBulletsFired, 8);
    EXPECT_EQ(game().totalHeadShots, 2);
    EXPECT_EQ(game().totalDamageTaken, 36);
}

TEST_F(GameManagerTest, PausingHoldsTheGameAtOneHundredthAndResumingLetsGo) {
    play();
    startPlaying();
    tap("Canvas/HUD/Pause");
    EXPECT_TRUE(game().isPaused);
    EXPECT_TRUE(object("Canvas/Pause Menu").activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::kPausedTimeScale);
    // The fixture gives the pause menu the same buttons as the end menus, so the one that resumes
    // the game is called "Next".
    tap("Canvas/Pause Menu/Next");
    EXPECT_FALSE(game().isPaused);
    EXPECT_FALSE(object("Canvas/Pause Menu").activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(GameManagerTest, ClosingAMessageUnderThePauseMenuKeepsTheGamePaused) {
    play();
    endCutScene();
    runner->advanceSeconds(GameManager::kBriefingDelay + 0.01);
    ASSERT_TRUE(object("Canvas/Message").activeSelf());
    tap("Canvas/HUD/Pause");
    // Two holds are now in force, the briefing's and the pause's, and the lower time scale wins.
    // Dismissing the message releases only its own hold, so the scale stays put until the pause
    // ends; the return to 1 at the end shows that neither was left behind.
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::kPausedTimeScale) << "the slower hold rules";

    tap("Canvas/Message/OK");
    EXPECT_TRUE(game().isPaused);
    EXPECT_TRUE(object("Canvas/Pause Menu").activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::kPausedTimeScale);
    tap("Canvas/Pause Menu/Next");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(GameManagerTest, EveryWayOutOfTheMissionLetsGoOfEveryHoldFirst) {
    // The two flags are what the controller must carry into the next scene: arsenal is compared
    // with openToArsenal and missions with openToMainMenu. The fail menu's "Next" leads to the
    // main menu with both unset.
    struct Case {
        const char* button;
        const char* scene;
        bool arsenal;
        bool missions;
    };
    for (const Case& c : {Case{"Pause Menu/Replay", "DinoIsland", false, false},
                          Case{"Pause Menu/Main Menu", "MainMenu", false, true},
                          Case{"Fail Menu/Replay", "DinoIsland", false, false},
                          Case{"Fail Menu/Next", "MainMenu", false, false},
                          Case{"Fail Menu/Gun Shop", "MainMenu", true, false},
                          Case{"Fail Menu/Main Menu", "MainMenu", false, true}}) {
        SCOPED_TRACE(c.button);
        play();
        endCutScene();
        runner->advanceSeconds(GameManager::kBriefingDelay + 0.01);  // the briefing holds the game
        // Both branches put a pause on top of the briefing's hold, so the button under test has
        // more than one hold to release.
        if (std::string(c.button).starts_with("Fail")) {
            game().TogglePause();  // paused without the pause menu over the end menu's buttons
            game().LevelEndEvent(false);
        } else {
            ui().TogglePauseMenuPressed();
        }
        GlobalGameController& controller = GlobalGameController::Instance();
        // The energy is read just before the tap, so whatever the mission's opening did to it
        // stays out of the comparison.
        const int energy = controller.getCurrentEnergy();
        tap(std::string("Canvas/") + c.button);
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        // A time scale of 1 alone would not prove this: the list itself must be empty, or a
        // forgotten hold could follow the player into the next scene.
        EXPECT_TRUE(runner->engine().time().holds.empty());
        EXPECT_EQ(runner->activeScene().name(), c.scene);
        EXPECT_EQ(controller.openToArsenal, c.arsenal);
        EXPECT_EQ(controller.openToMainMenu, c.missions);
        EXPECT_EQ(controller.getCurrentEnergy(), energy) << "a replay spends no energy";
    }
}

}  // namespace
}  // namespace rg
