// Dinosaur waves: the start delay, the spacing of spawns, the next wave on the last death, success
// after the last wave, a spawner that is done, and the simpler DinoManager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionFixture.h"
#include "engine/core/Lifetime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/mission/DinoAI.h"
#include "game/mission/DinoManager.h"
#include "game/mission/GameManager.h"
#include "game/mission/MessageUI.h"
#include "game/mission/SpawnManager.h"

namespace rg {
namespace {

using testing::MissionLayout;
using testing::testDinosaur;
using WaveTest = testing::MissionTest;

// Dinosaurs of the scene whose names start with the prefix, alive or dead.
std::vector<DinoAI*> dinosaurs(const std::string& prefix) {
    std::vector<DinoAI*> found;
    for (DinoAI* dino : SceneManager::findObjectsOfType<DinoAI>()) {
        if (dino->name().starts_with(prefix)) found.push_back(dino);
    }
    return found;
}

// The list is gathered before the first blow, so dinosaurs that a death brings in at once, such as
// the next wave's first, are not hit by the same call.
void killAll(const std::string& prefix) {
    for (DinoAI* dino : dinosaurs(prefix)) dino->Deal(1000);
}

TEST_F(WaveTest, WavesOfThreeAndTwoSpawnOnTimeAndTheLastDeathWinsTheMission) {
    play(MissionLayout().withWaves({3, 2}));
    // Taken before startPlaying(), which itself uses up the briefing's 3 s; the times in the table
    // count from here.
    const double cutSceneEnd = gameTime();
    startPlaying();
    struct Step {
        double at;  // game seconds after the cut scene
        int spawned;
    };
    // The first raptor comes at 4 s and the others 2 s apart, at 6 and 8. Each time is sampled
    // just before or just after a spawn, and the one at 20 s shows that the wave stops at three.
    for (const Step& s :
         {Step{3.9, 0}, Step{4.05, 1}, Step{5.9, 1}, Step{6.05, 2}, Step{8.05, 3}, Step{20, 3}}) {
        // Advances by what is left to an absolute time, so frame rounding does not add up from one
        // step to the next.
        runner->advanceSeconds(cutSceneEnd + s.at - gameTime());
        EXPECT_EQ(dinosaurs("Raptor 0.").size(), static_cast<std::size_t>(s.spawned)) << "at " << s.at;
    }
    for (DinoAI* dino : dinosaurs("Raptor 0.")) EXPECT_EQ(dino->target.get(), &object("Train").transform());

    SpawnManager& spawner = get<SpawnManager>("Level 0/Enemies");
    // The dead stay in the list, so the indices 0, 1 and 2 reach three different raptors.
    dinosaurs("Raptor 0.")[0]->Deal(1000);
    dinosaurs("Raptor 0.")[1]->Deal(1000);
    EXPECT_EQ(spawner._currentWave, 0);
    dinosaurs("Raptor 0.")[2]->Deal(1000);
    EXPECT_EQ(spawner._currentWave, 1);
    EXPECT_EQ(dinosaurs("Raptor 1.").size(), 1u) << "the next wave's first comes at once";
    // Just over one spawn interval, which brings the second and last raptor of this wave.
    runner->advanceSeconds(2.05);
    ASSERT_EQ(dinosaurs("Raptor 1.").size(), 2u);

    dinosaurs("Raptor 1.")[0]->Deal(1000);
    EXPECT_FALSE(game().LevelEnd);
    dinosaurs("Raptor 1.")[1]->Deal(1000);
    EXPECT_TRUE(game().LevelEnd);
    EXPECT_TRUE(object("Canvas/Success Menu").activeSelf());
    EXPECT_NE(spawner.describe().find("done"), std::string::npos);
}

TEST_F(WaveTest, NoWavesAtAllWinFourSecondsAfterTheCutScene) {
    play(MissionLayout().withSpawner());
    startPlaying();
    // startPlaying() has already spent the briefing's 3 s of the 4 s start delay, so 0.8 s more
    // leads to about 3.8 s, before the win; the next 0.3 s crosses the 4 s.
    runner->advanceSeconds(SpawnManager::kStartDelay - GameManager::kBriefingDelay - 0.2);
    EXPECT_FALSE(game().LevelEnd);
    runner->advanceSeconds(0.3);
    EXPECT_TRUE(game().LevelEnd);
    EXPECT_TRUE(object("Canvas/Success Menu").activeSelf());
}

TEST_F(WaveTest, ADoneSpawnerHearsLaterDeathsWithoutReadingPastItsWaves) {
    play(MissionLayout().withWaves({1}).withStrays(1));
    startPlaying();
    runner->advanceSeconds(1.1);
    killAll("Raptor");
    ASSERT_TRUE(game().LevelEnd);
    // Read after the win has paid out, so a second payment for the stray's death would show.
    const int money = GlobalGameController::Instance().getMoney();
    killAll("Stray");
    runner->step();
    EXPECT_EQ(GlobalGameController::Instance().getMoney(), money);
    // The index now equals the number of waves, one past the last, so a death handled as usual
    // would look up a wave that does not exist.
    EXPECT_EQ(get<SpawnManager>("Level 0/Enemies")._currentWave, 1);
}

TEST_F(WaveTest, EveryDinosaurDeathCountsTowardTheWaveAndANewWaveStopsTheOldSpawning) {
    play(MissionLayout().withWaves({3, 2}).withStrays(3));
    startPlaying();
    runner->advanceSeconds(1.1);  // the first raptor of wave 0 is out, two more to come
    ASSERT_EQ(dinosaurs("Raptor 0.").size(), 1u);
    killAll("Stray");  // three deaths beat wave 0 early
    EXPECT_EQ(get<SpawnManager>("Level 0/Enemies")._currentWave, 1);
    // Long enough for wave 0's two outstanding raptors, had their spawning gone on.
    runner->advanceSeconds(10);
    EXPECT_EQ(dinosaurs("Raptor 0.").size(), 1u) << "wave 0 spawned no more once wave 1 began";
    EXPECT_EQ(dinosaurs("Raptor 1.").size(), 2u);
}

TEST_F(WaveTest, ADeathBeforeTheStartDelayStartsTheFirstWaveAtOnce) {
    play(MissionLayout().withWaves({2}).withStrays(1));
    // Only the cut scene is ended here; going through the whole briefing would use up most of the
    // start delay that the death has to beat.
    endCutScene();
    runner->advanceSeconds(0.5);
    killAll("Stray");
    EXPECT_EQ(dinosaurs("Raptor 0.").size(), 1u);
    runner->advanceSeconds(2.05);
    EXPECT_EQ(dinosaurs("Raptor 0.").size(), 2u);
    runner->advanceSeconds(0.5);  // the briefing
    get<MessageUI>("Canvas/Message").OkPressed();
    runner->advanceSeconds(2);  // the start delay ran out meanwhile and found the wave not beaten
    EXPECT_EQ(dinosaurs("Raptor 0.").size(), 2u);
    EXPECT_EQ(get<SpawnManager>("Level 0/Enemies")._currentWave, 0);
}

TEST_F(WaveTest, TheLastKillOfAWaveSlowsTheGameForHalfASecond) {
    // Two waves of one raptor each make the first kill the last of its wave while the mission
    // still goes on.
    play(MissionLayout().withWaves({1, 1}));
    startPlaying();
    runner->advanceSeconds(1.1);
    killAll("Raptor 0.");
    EXPECT_FLOAT_EQ(Time::timeScale(), SpawnManager::kSlowMotionTimeScale);
    // The slow motion is measured in real seconds. Waiting in game time would take far longer, as
    // that clock is the one being slowed.
    advanceReal(SpawnManager::kSlowMotionSeconds + 0.05);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(WaveTest, DinoManagerPlacesItsDinosaursFromTheTemplatesInTurnAndWinsWhenAllAreCounted) {
    MissionLayout layout;
    layout.extra = [](Scene&) {
        GameObject& holder = createGameObject("Herd");
        DinoManager& herd = holder.addComponent<DinoManager>();
        herd.HowManyDino = 3;
        // Fewer templates than dinosaurs, so the third must start again at the first template.
        herd.Dinos = {testDinosaur("Tan"), testDinosaur("Olive")};
        for (int i = 0; i < 3; ++i) {
            GameObject& point = createGameObject("Herd Point " + std::to_string(i), &holder.transform());
            point.transform().setPosition(glm::vec3(10.0f * i, 0, 50));
            herd.SpawnPoint.emplace_back(point.transform());
        }
    };
    play(std::move(layout));
    DinoManager& herd = get<DinoManager>("Herd");
    ASSERT_EQ(herd.TotalDino.size(), 3u);
    std::vector<std::string> names;
    for (const Ref<GameObject>& dino : herd.TotalDino) names.push_back(dino->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Tan", "Olive", "Tan"}));
    // The third dinosaur stands at the third point, x = 10 * 2 = 20.
    EXPECT_EQ(herd.TotalDino[2]->transform().position(), glm::vec3(20, 0, 50));
    EXPECT_FALSE(object("Herd").activeSelf());

    // Each call counts one dinosaur, so the first two of three must leave the level open and the
    // third ends it.
    herd.CheckLevel();
    herd.CheckLevel();
    EXPECT_FALSE(game().LevelEnd);
    herd.CheckLevel();
    EXPECT_TRUE(game().LevelEnd);
    const int money = GlobalGameController::Instance().getMoney();
    // A call beyond the count must not pay the reward again.
    herd.CheckLevel();
    EXPECT_EQ(GlobalGameController::Instance().getMoney(), money);
}

}  // namespace
}  // namespace rg
