// A level's enemies: gathered when the cut scene ends, three at a time, refilled after each death
// without bringing back the dead, put away five seconds after the last death; its named points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionFixture.h"
#include "engine/core/LogCapture.h"
#include "game/mission/ActionPoint.h"
#include "game/mission/GameManager.h"
#include "game/mission/Level.h"

namespace rg {
namespace {

using testing::MissionLayout;

using LevelTest = testing::MissionTest;

// "+" for an active enemy, "-" for an inactive one, in list order.
std::string activity(const Level& level) {
    std::string out;
    for (const Ref<GameObject>& enemy : level.allCurrentLevelEnemies)
        out += enemy && enemy->activeSelf() ? '+' : '-';
    return out;
}

TEST_F(LevelTest, GathersEveryEnemyAndKeepsTheFirstThreeActive) {
    play(MissionLayout().withEnemies(6));
    endCutScene();
    EXPECT_EQ(level().allCurrentLevelEnemies.size(), 6u);
    EXPECT_EQ(activity(level()), "+++---");
    EXPECT_EQ(level().HowManyEnemiesAreDead(), 0);
    EXPECT_FALSE(level().AreAllEnemiesDead());
}

TEST_F(LevelTest, ADeathBringsInTheNextEnemyAndTheDeadArePutAwayFiveSecondsAfterTheLastDeath) {
    struct Step {
        double wait;  // game seconds before the step
        int shoot;    // enemy shot dead, or -1
        const char* expected;
    };
    const std::vector<Step> steps = {
        {0.0, 0, "++++--"},  // 0 dies, 3 comes in; the body stays a while
        {2.0, 1, "+++++-"},  // a second death within five seconds starts the wait again
        {4.0, -1, "+++++-"},
        {1.1, -1, "--+++-"},  // five seconds after the second death both are put away
    };
    play(MissionLayout().withEnemies(6));
    startPlaying();
    for (const Step& s : steps) {
        runner->advanceSeconds(s.wait);
        if (s.shoot >= 0) shootEnemy(s.shoot);
        EXPECT_EQ(activity(level()), s.expected) << "at " << gameTime();
    }
    EXPECT_EQ(game().totalKills, 2);
}

TEST_F(LevelTest, AnEnemyThatDiedOutOfTurnNeverComesBack) {
    play(MissionLayout().withEnemies(6));
    startPlaying();
    shootEnemy(2);  // the refill counts one dead and brings in 3
    EXPECT_EQ(activity(level()), "++++--");
    runner->advanceSeconds(Level::kCleanUpDelay + 0.1);
    EXPECT_EQ(activity(level()), "++-+--");
    shootEnemy(3);  // two dead: the window now starts at 2, where the dead one lies
    EXPECT_EQ(activity(level()), "++-++-");
    EXPECT_EQ(level().HowManyEnemiesAreDead(), 2);
}

TEST_F(LevelTest, TheLastDeathMarksTheEndPoint) {
    play(MissionLayout().withEnemies(2));
    startPlaying();
    GameObject& pointer = object("Level 0/_End_Point/Pointer");
    EXPECT_FALSE(pointer.activeSelf());
    shootEnemy(0);
    EXPECT_FALSE(pointer.activeSelf());
    shootEnemy(1);
    EXPECT_TRUE(level().AreAllEnemiesDead());
    EXPECT_TRUE(pointer.activeSelf());
    EXPECT_NE(get<ActionPoint>("Level 0/_End_Point").describe().find("state=marked"), std::string::npos);
}

TEST_F(LevelTest, ALevelWithoutEnemiesCountsAsClearedAndMarksNothing) {
    play();
    startPlaying();
    EXPECT_TRUE(level().allCurrentLevelEnemies.empty());
    EXPECT_TRUE(level().AreAllEnemiesDead());
    EXPECT_EQ(game().totalKills, 0);
    EXPECT_FALSE(object("Level 0/_End_Point/Pointer").activeSelf());
}

TEST_F(LevelTest, AMissingPointChildKeepsThePointTheSceneGave) {
    play();
    GameObject& end = object("Level 0/_End_Point");
    end.setName("End Point, misnamed");
    log::LogCapture log;
    endCutScene();
    EXPECT_TRUE(log.contains("has no child \"_End_Point\""));
    EXPECT_EQ(level().endPoint.get(), &end.transform());
    EXPECT_EQ(level().starPoint.get(), &object("Level 0/_Start_Point").transform());
}

}  // namespace
}  // namespace rg
