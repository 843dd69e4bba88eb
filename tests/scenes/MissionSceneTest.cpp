// The mission scene played headless from the missions' selection: the level set-up it picks, its
// cut scene into the briefing, the first wave coming out of the landscape at the train, the
// scenery streaming past without a seam, the train hurt by bites, the night, the other missions'
// scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TapObject.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/mission/DinoAI.h"
#include "game/mission/DinoAttack.h"
#include "game/mission/EscortVehicle.h"
#include "game/mission/GameManager.h"
#include "game/mission/GroundProbe.h"
#include "game/mission/Level.h"
#include "game/mission/SceneryManager.h"
#include "game/mission/SpawnManager.h"
#include "game/mission/TrainHealth.h"
#include "game/world/DinoFlinch.h"
#include "game/world/Headlamp.h"
#include "game/world/ImpactEffects.h"
#include "kits/character/CharacterHealth.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/SniperRifle.h"
#include "scenes/mission/LevelSetups.h"
#include "scenes/models/ScenerySlice.h"
#include "tests/scenes/MissionSceneFixture.h"

namespace rg {
namespace {

using MissionScene = MissionSceneFixture;

// Searched afresh at each call, so a loop that steps the game between calls sees the dinosaurs
// that have come since. The pointers are borrowed from the scene and must not outlive it.
std::vector<DinoAI*> dinosaurs() {
    return findObjectsOfType<DinoAI>();
}

TEST_F(MissionScene, TheMissionNumberPicksTheLevelSetUpRoundAndRound) {
    struct Case {
        const char* key;
        int setup;
    };
    // The set-up is (number - 1) modulo the count of set-ups. With five of them, mission 5 gives
    // 4, mission 6 wraps to 0 and mission 12 gives 11 mod 5 = 1.
    for (const Case c : {Case{"1-standard-1", 0}, Case{"1-standard-2", 1}, Case{"1-standard-5", 4},
                         Case{"1-standard-6", 0}, Case{"1-standard-12", 1}}) {
        SCOPED_TRACE(c.key);
        playMission(c.key);
        EXPECT_EQ(game().currentLevelNum, c.setup);
        // Names count from one and indices from zero, so mission 6 plays index 0, which is named
        // "Level 1".
        EXPECT_EQ(level().gameObject().name(), "Level " + std::to_string(c.setup + 1));
        EXPECT_EQ(static_cast<int>(game().allLevelPrefabs.size()), kLevelSetupCount);
        // The set-ups not played stay in the scene switched off, so their marker objects can be
        // checked here too. The names come from Level's own constants, so renaming a marker in a
        // set-up alone fails here.
        for (const Ref<Level>& set : game().allLevelPrefabs) {
            SCOPED_TRACE(set->gameObject().name());
            for (const char* named :
                 {Level::startPointName, Level::endPointName, Level::sceneryStartPointName})
                EXPECT_NE(set->gameObject().find(named), nullptr) << named;
            EXPECT_EQ(set->gameObject().activeSelf(), set.get() == &level());
        }
    }
}

TEST_F(MissionScene, EachSetUpFliesItsOwnCutSceneOverTheValley) {
    playMission();
    // Start points are cut to whole units before they are compared: x = 41.2 and x = 41.7 both
    // become 41. Two set-ups whose cameras start in the same unit square would therefore count as
    // one and bring the set's size below the number of set-ups.
    std::set<std::pair<int, int>> starts;
    for (const Ref<Level>& set : game().allLevelPrefabs) {
        const glm::vec3 from = set->CutSceneCamara->transform().position();
        starts.insert({static_cast<int>(from.x), static_cast<int>(from.z)});
        // Height is left out of the distance, so a camera hanging high above the origin would not
        // pass as being out over the valley.
        EXPECT_GT(glm::length(glm::vec2(from.x, from.z)), 40.0f) << "starts out over the valley";
    }
    EXPECT_EQ(starts.size(), game().allLevelPrefabs.size());
}

TEST_F(MissionScene, TheCutSceneFliesToItsEndAndGivesWayToTheHudAndTheBriefing) {
    playMission();
    const std::string canvas = "DinoIsland/Canvas/";
    EXPECT_TRUE(object(canvas + "Cut Scene").activeSelf());
    EXPECT_FALSE(object(canvas + "HUD").activeSelf());
    EXPECT_FALSE(object(canvas + "Controls").activeSelf());
    EXPECT_EQ(Camera::main(), level().CutSceneCamara->getComponent<Camera>());
    EXPECT_EQ(textAt(canvas + "Cut Scene/Caption/Title"), "First Run");
    // Kept by value, because the camera moves on during the three seconds before the two positions
    // are compared.
    const glm::vec3 opening = Camera::main()->transform().position();
    advance(3.0);
    EXPECT_GT(glm::distance(Camera::main()->transform().position(), opening), 10.0f) << "the camera flies";

    watchTheCutScene();
    EXPECT_FALSE(object(canvas + "Cut Scene").activeSelf());
    EXPECT_TRUE(object(canvas + "HUD").activeSelf());
    EXPECT_TRUE(object(canvas + "Controls").activeSelf());
    EXPECT_EQ(Camera::main(), object("DinoIsland/Player Camera").getComponent<Camera>());
    const glm::vec3 start = level().starPoint->position();
    EXPECT_LT(glm::distance(object("DinoIsland/Player").transform().position(), start), 0.5f)
        << "the sniper stands at the level's start";

    // The briefing may come up some time after the HUD, so it is waited for. Four seconds are 240
    // steps of a sixtieth each.
    ASSERT_TRUE(runUntil(4.0, [&] { return object(canvas + "Message").activeSelf(); }));
    EXPECT_EQ(textAt(canvas + "Message/Panel/Heading"), "Important Information");
    // The first mission's briefing tells its story, what wins it and how to play on this device.
    const std::string briefing = textAt(canvas + "Message/Panel/Content");
    // The mission's own text has to come first in the box. The two checks below look for their
    // phrases anywhere in it, so the wording between the parts is free to change.
    EXPECT_TRUE(briefing.starts_with(GlobalDataHandler::Instance().getLevelForKey("1-standard-1")->levelMessage));
    EXPECT_NE(briefing.find("down the poachers, then stand on the glowing pad"), std::string::npos) << briefing;
    EXPECT_NE(briefing.find("the mouse aims"), std::string::npos) << "no touch seen: keyboard and mouse";
    // The game is held by a tiny scale and not by zero: a frame of 1/60 s moves scaled time on by
    // about 0.000017 s. The OK button must still answer a tap at this scale.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.001f) << "the briefing holds the game";
    tap(canvas + "Message/Panel/OK");
    EXPECT_FALSE(object(canvas + "Message").activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(MissionScene, TheBriefingsCancelLeavesTheMissionAndGivesBackOnlyWhatItsStartTook) {
    const std::string box = "DinoIsland/Canvas/Message";
    // The cut scene has to end before the briefing can come up, hence the order. A failed ASSERT
    // in here leaves the lambda only, and the test itself carries on after the call.
    auto cancelTheBriefing = [&] {
        watchTheCutScene();
        ASSERT_TRUE(runUntil(5.0, [&] { return object(box).activeSelf(); }));
        tap(box + "/Panel/Cancel");
        // Two frames for the change of scene to go through before the caller reads the active
        // scene's name.
        run().step(2);
    };
    playMission();
    GlobalGameController& controller = GlobalGameController::Instance();
    // Read before the charge, so finding the same number after the cancel means the whole cost
    // came back, neither more nor less.
    const int energy = controller.getCurrentEnergy();
    const int cost = controller.selectedLevel->energyRequired;
    controller.spendMissionEnergy(cost);  // as the missions window's start does
    cancelTheBriefing();
    EXPECT_EQ(activeSceneName(), "MainMenu");
    EXPECT_EQ(MainMenuUINavigator::Instance()->currentWindowName(), "Missions Menu");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(controller.getCurrentEnergy(), energy) << "the start's energy is back";

    // Played past the briefing, then replayed (which takes nothing): a cancel gives nothing back.
    controller.setThisLevel("1-standard-1");
    // The refund above brought the energy back to its first value, so this is the one charge still
    // open. Starting from 20 with a cost of 5 leaves 15, and a refund given wrongly on the replay
    // would show as 20.
    controller.spendMissionEnergy(cost);
    ASSERT_TRUE(SceneManager::loadScene("DinoIsland"));
    run().step(2);
    // Accepting the briefing is what uses up the start. The scene is then loaded again with no new
    // charge, so the cancel that follows has nothing of its own to return.
    readTheBriefing();
    ASSERT_TRUE(SceneManager::loadScene("DinoIsland"));
    run().step(2);
    cancelTheBriefing();
    EXPECT_EQ(activeSceneName(), "MainMenu");
    EXPECT_EQ(controller.getCurrentEnergy(), energy - cost);
}

TEST_F(MissionScene, TheFirstWaveComesOutOfTheLandscapeAndRunsAtTheTrain) {
    playMission();
    readTheBriefing();
    const SpawnManager& spawner = *level().EnemyManager->getComponent<SpawnManager>();
    const int wave = spawner.Waves.front().EnemiesPerWave;
    ASSERT_TRUE(runUntil(6.0, [] { return !dinosaurs().empty(); })) << "the first dinosaur comes";
    // Taken in the frame the first dinosaur is found, before it has had time to run in. The height
    // is dropped, so only the distance over the ground counts.
    const glm::vec3 out = dinosaurs().front()->transform().position();
    EXPECT_GT(glm::length(glm::vec2(out.x, out.z)), 50.0f) << "out in the landscape";

    // Once in, a dinosaur stays in this map even if it steps out of range again, so the whole wave
    // need not be in range in the same frame. One that stands there for a hundred frames is still
    // a single entry.
    std::map<DinoAI*, bool> arrived;
    ASSERT_TRUE(runUntil(25.0,
                         [&] {
                             for (DinoAI* dino : dinosaurs()) {
                                 const float dist =
                                     glm::distance(dino->transform().position(), dino->target->position());
                                 if (dist <= dino->StopDistence) arrived[dino] = true;
                             }
                             // Waits for exactly the wave's number of dinosaurs, which ties the
                             // count of arrivals to the data of the first wave.
                             return static_cast<int>(arrived.size()) == wave;
                         }))
        << arrived.size() << " of " << wave << " reached their targets";
    for (DinoAI* dino : dinosaurs()) {
        EXPECT_TRUE(dino->getComponent<DinoAttack>()->attacking());
        const glm::vec3 at = dino->transform().position();
        // The ground is measured under the dinosaur's own x and z, because the landscape is not
        // assumed to be flat.
        EXPECT_NEAR(at.y, groundHeightAt(run().engine(), at.x, at.z), 0.3f) << "its feet on the ground";
    }
    // Targets are told apart by address. If two of four dinosaurs ran at the same target the set
    // would hold three, and the comparison with the wave's size would fail.
    std::set<Transform*> targets;
    for (DinoAI* dino : dinosaurs()) targets.insert(dino->target.get());
    EXPECT_EQ(static_cast<int>(targets.size()), wave) << "each runs at a target of its own";
}

// The slices in use, by where they start.
std::vector<GameObject*> slicesInUse() {
    // The pool in allMySlices keeps the slices, and these are plain pointers into it. An empty
    // slot or a switched-off slice is passed over.
    std::vector<GameObject*> used;
    for (const Ref<GameObject>& slice : SceneryManager::instance()->allMySlices) {
        if (slice && slice->activeSelf()) used.push_back(slice.get());
    }
    // Sorted by rising z, which the callers depend on: front() is the slice farthest behind,
    // back() the one farthest ahead, and neighbours in the list are neighbours on the ground.
    std::sort(used.begin(), used.end(), [](GameObject* a, GameObject* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    return used;
}

TEST_F(MissionScene, SlicesStreamPastMeetingWithoutAGapAndGoBackToThePool) {
    playMission();
    // The farthest slice ahead is followed because the land moves towards lower z and this one has
    // the longest way to go. A slice sent back to the pool during the five seconds would spoil the
    // measured distance.
    const GameObject* ahead = slicesInUse().back();
    const float aheadZ = ahead->transform().position().z;
    advance(5.0);
    // Speed is the distance covered over the time: at 20 units a second, z would fall by 100 in
    // five seconds.
    EXPECT_NEAR((aheadZ - ahead->transform().position().z) / 5.0f, scenery().speedOfSlice, 0.1f)
        << "the land streams past at the scenery's speed";
    readTheBriefing();
    std::set<GameObject*> used;
    std::set<GameObject*> recycled;
    std::set<GameObject*> inUse;
    // The two minimums start far above real distances so that the first frame replaces them. The
    // seam starts at zero because it can only grow.
    float worstSeam = 0.0f, leastAhead = 1e9f, leastBehind = 1e9f;
    // One minute of play at sixty frames a second, long enough for slices to pass out of use and
    // for others to take their place.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        run().step();
        const std::vector<GameObject*> now = slicesInUse();
        // Must come before front() and back() below, which are undefined on an empty vector.
        ASSERT_FALSE(now.empty());
        for (std::size_t i = 1; i < now.size(); ++i) {
            // Positive for a gap and negative for an overlap. With slices 100 long, starts at 0
            // and 100.04 give 0.04, and starts at 0 and 99.96 give -0.04. The absolute value lets
            // both count as a bad seam.
            const float seam =
                now[i]->transform().position().z - now[i - 1]->transform().position().z - kSliceLength;
            worstSeam = std::max(worstSeam, std::abs(seam));
        }
        leastBehind = std::min(leastBehind, -now.front()->transform().position().z);
        // A slice's position is its near end, so its length is added to get how far the land
        // reaches. Behind, the near end of the first slice is itself the limit, and its negative z
        // becomes a distance.
        leastAhead = std::min(leastAhead, now.back()->transform().position().z + kSliceLength);
        // A slice in use in the last frame but missing now has gone back. This has to run before
        // inUse is overwritten with the present frame, or nothing would ever be found missing.
        for (GameObject* was : inUse) {
            if (std::find(now.begin(), now.end(), was) == now.end()) recycled.insert(was);
        }
        inUse = std::set<GameObject*>(now.begin(), now.end());
        used.insert(now.begin(), now.end());
    }
    EXPECT_LT(worstSeam, 0.05f) << "each slice begins where the one before ends";
    EXPECT_GT(leastAhead, 190.0f) << "the land reaches past the fog ahead";
    EXPECT_GT(leastBehind, 150.0f) << "and behind";
    EXPECT_GE(recycled.size(), 3u) << "slices left behind go back to the pool";
    EXPECT_GT(used.size(), inUse.size()) << "and are placed again";
}

TEST_F(MissionScene, EveryBiteAtTheTrainTakesTheLevelsDamageOffTheBar) {
    playMission();
    readTheBriefing();
    const Slider& bar = *game().DamageTakingSlider;
    const TrainHealth& train = *object("DinoIsland/Train/Damage Volume").getComponent<TrainHealth>();
    EXPECT_FLOAT_EQ(bar.value(), 100.0f);
    // The wait ends in the frame the bar first drops, so the flash is looked at while it is fresh.
    // Checking it after the three seconds further down could find it faded.
    ASSERT_TRUE(runUntil(30.0, [&] { return bar.value() < 100.0f; })) << "the dinosaurs bite the train";
    for (const char* edge : {"Top", "Bottom", "Left", "Right"})
        EXPECT_GT(
            object(std::string("DinoIsland/Canvas/HUD/Damage Flash/") + edge).getComponent<Image>()->alpha(),
            0.3f)
            << "the screen's edges flash red: " << edge;
    int bites = 0;
    for (DinoAI* dino : dinosaurs()) bites += dino->getComponent<DinoAttack>()->bites();
    EXPECT_GE(bites, 1);
    advance(3.0);
    // Counted between bites, when every jaw is shut again.
    ASSERT_TRUE(runUntil(2.0, [] {
        for (DinoAI* dino : dinosaurs())
            if (dino->getComponent<DinoAttack>()->jawsOpen()) return false;
        return true;
    }));
    // The bar was checked to be full at 100 at the start, so what is missing from it is the damage
    // taken so far.
    const float taken = 100.0f - bar.value();
    // Strictly more than one contact's damage, so the totals below are compared over at least two
    // contacts.
    EXPECT_GT(taken, level().damageAmount);
    // One contact per jaw that opens in the train's volume, whatever else of the dinosaur is near.
    int jawsOpened = 0;
    for (DinoAI* dino : dinosaurs()) {
        const DinoAttack& attack = *dino->getComponent<DinoAttack>();
        // A bite opens all the jaws of its dinosaur, and each makes one contact. A dinosaur with
        // two jaws that has bitten three times adds 6, and at 0.5 damage a contact the bar would
        // lose 3.
        jawsOpened += attack.bites() * static_cast<int>(attack.jaws.size());
    }
    const std::string contacts = train.describe();
    // The whole text is compared, so a change to the form of describe() has to be made here as
    // well.
    EXPECT_EQ(contacts, "contacts=" + std::to_string(jawsOpened));
    EXPECT_FLOAT_EQ(taken, level().damageAmount * static_cast<float>(jawsOpened));
}

TEST_F(MissionScene, ANightMissionIsDarkFoggyAndTheHeadlampIsLit) {
    struct Case {
        const char* key;
        bool night;
    };
    // Both missions run in one test, and playing the second replaces the first one's scene.
    // Camera, air and lamp are therefore looked up again on each pass.
    for (const Case c : {Case{"1-standard-1", false}, Case{"1-standard-7", true}}) {
        SCOPED_TRACE(c.key);
        playMission(c.key);
        // Checks the data's flag first and stops if it differs, so that failures below speak about
        // the scene and not about the mission's record.
        ASSERT_EQ(GlobalDataHandler::Instance().getLevelForKey(c.key)->isNightMission, c.night);
        const Camera& camera = *Camera::main();
        // The sum of three colour channels, from 0 for black to 3 for white. A day sky of 0.6, 0.8
        // and 1.0 gives 2.4 and passes the limit of 2.0.
        const float skyBrightness = camera.skyTop().r + camera.skyTop().g + camera.skyTop().b;
        const Environment& air = *object("DinoIsland/Environment").getComponent<Environment>();
        const Headlamp& lamp = *object("DinoIsland/Train/locomotive/headlamp").getComponent<Headlamp>();
        if (c.night) {
            EXPECT_LT(skyBrightness, 0.5f);
            EXPECT_LT(air.fogEnd(), 150.0f) << "a thicker fog";
            EXPECT_LT(air.ambientColor().b, 0.35f);
            // The lamp's own state and the beam object are checked apart, since the beam is what
            // the player sees.
            EXPECT_TRUE(lamp.lit());
            EXPECT_TRUE(object("DinoIsland/Train/locomotive/headlamp/Beam").activeSelf());
        } else {
            EXPECT_GT(skyBrightness, 2.0f);
            EXPECT_GT(air.fogEnd(), 200.0f);
            EXPECT_FALSE(lamp.lit());
            EXPECT_FALSE(object("DinoIsland/Train/locomotive/headlamp/Beam").activeSelf());
        }
    }
}

TEST_F(MissionScene, TheControlsAndThePauseAnswerTapsByObjectPath) {
    playMission();
    readTheBriefing();
    const SniperRifle& rifle = *object("DinoIsland/Player").getComponent<SniperRifle>();
    const std::string canvas = "DinoIsland/Canvas/";
    // The same button scopes and unscopes, so the state before a tap matters: this one turns the
    // scope on, and the tap after the shot turns it off.
    tap(canvas + "Controls/ButtonZoom");
    EXPECT_TRUE(rifle.scoped());
    EXPECT_TRUE(object(canvas + "Scope/Sight").activeSelf());
    EXPECT_FALSE(object(canvas + "HUD/Crosshair").activeSelf()) << "the reticle takes the crosshair's place";
    // Read just before the shot, so the check needs no fixed number of rounds. From a full clip of
    // 5 the HUD has to read "4 / 5" afterwards.
    const int rounds = rifle.feedback().ammoInClip;
    tap(canvas + "Controls/ButtonShoot");
    EXPECT_EQ(rifle.feedback().ammoInClip, rounds - 1);
    EXPECT_EQ(textAt(canvas + "HUD/Ammo/Rounds"),
              std::to_string(rounds - 1) + " / " + std::to_string(rifle.spec().clipSize));
    tap(canvas + "Controls/ButtonZoom");
    EXPECT_FALSE(rifle.scoped());

    tap(canvas + "HUD/Pause");
    EXPECT_TRUE(object(canvas + "Pause Menu").activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), GameManager::kPausedTimeScale);
    // Resume has to work while the game runs at its paused scale, which must give way to the
    // normal one.
    tap(canvas + "Pause Menu/Panel/Resume");
    EXPECT_FALSE(object(canvas + "Pause Menu").activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// Turns the sniper to look at a point, as a thumb on the aim pad would.
void aimAt(CharacterMotor& motor, const Camera& eye, glm::vec3 at) {
    const glm::vec3 to = at - eye.transform().position();
    // The first angle turns about the vertical, 0 along +z and 90 along +x; the second is the rise
    // over the flat distance. For (3, 5, 4) the flat distance is 5, so the rise is 45 degrees.
    // atan2 also copes with a point straight to the side, where z is 0.
    motor.setAim(glm::degrees(std::atan2(to.x, to.z)),
                 glm::degrees(std::atan2(to.y, glm::length(glm::vec2(to.x, to.z)))));
}

TEST_F(MissionScene, AHitShowsItsMarkerAndSpraysBloodOrDustByTheOption) {
    for (const bool blood : {true, false}) {
        SCOPED_TRACE(blood ? "blood" : "dust");
        playMission();
        // Written once the game is running, then the scene is loaded again so that its effects are
        // set up with the new value. The briefing is read after that second load, because the
        // first scene is gone.
        Settings::instance().setInt("blood", blood ? 1 : 0);
        ASSERT_TRUE(SceneManager::loadScene("DinoIsland"));  // the option counts from the next mission
        run().step(2);
        readTheBriefing();
        ASSERT_TRUE(runUntil(10.0, [] { return !dinosaurs().empty(); }));
        DinoAI& dino = *dinosaurs().front();
        CharacterMotor& motor = *object("DinoIsland/Player").getComponent<CharacterMotor>();
        const Camera& eye = *object("DinoIsland/Player Camera").getComponent<Camera>();
        const std::string canvas = "DinoIsland/Canvas/";
        ShotResult result = ShotResult::None;
        const SniperRifle& rifle = *object("DinoIsland/Player").getComponent<SniperRifle>();
        // Aimed at the body each frame until a shot lands on it: the rifle's sway may carry one off.
        ASSERT_TRUE(runUntil(20.0, [&] {
            // A dead dinosaur ends the wait, as there is nothing left to aim at. The result then
            // stays as the previous frame left it.
            if (!dino.IsAlive) return true;
            // Aims at a part of the model and not at the dinosaur's own position, which lies at
            // ground level and would send the shot at its feet.
            aimAt(motor, eye, dino.gameObject().find("Object06")->transform().position());
            if (rifle.canFire()) {
                tapObject(canvas + "Controls/ButtonShoot");
            }
            result = rifle.feedback().lastResult;
            return result == ShotResult::Body || result == ShotResult::Head;
        }));
        // One more frame for the HUD and the dinosaur to show the hit before they are looked at.
        run().step();
        const bool marked =
            object(canvas + "HUD/Hit Marker").activeSelf() || object(canvas + "HUD/Head Shot").activeSelf();
        EXPECT_TRUE(marked);
        // The head shot sign must be up for a hit to the head and down for one to the body, so it
        // is compared with the result and not just tested for being shown.
        EXPECT_EQ(object(canvas + "HUD/Head Shot").activeSelf(), result == ShotResult::Head);
        EXPECT_EQ(dino.getComponent<DinoFlinch>()->describe(),
                  std::string("flinching=true where=") + (result == ShotResult::Head ? "head" : "body"))
            << "the dinosaur flinches where it was struck";
        const std::string impacts = object("DinoIsland/Impacts").getComponent<ImpactEffects>()->describe();
        EXPECT_NE(impacts.find(blood ? "last=blood" : "last=dust"), std::string::npos) << impacts;
    }
}

TEST_F(MissionScene, EveryMissionOfTheDataHasAScene) {
    // No mission is played here. The game is started for its data alone, and the counts below mean
    // nothing before that data is ready.
    startGame();
    ASSERT_TRUE(runUntil(15.0, [] { return GlobalDataHandler::Instance().isReady; }));
    EXPECT_TRUE(SceneManager::hasScene("DinoIsland"));
    int missions = 0;
    for (int region = 1; region <= 9; ++region) {
        for (const char* type : {"standard", "boss", "driving", "support", "mayor"}) {
            const int count = GlobalDataHandler::Instance().getTotalNumberOfPlistLevels(type, region);
            for (int n = 1; n <= count; ++n) {
                // Keys are region, type and number, as in "2-boss-3". A type that a region lacks
                // has a count of zero and is passed over.
                const std::string key = std::to_string(region) + "-" + type + "-" + std::to_string(n);
                EXPECT_TRUE(SceneManager::hasScene(key)) << key;
                ++missions;
            }
        }
    }
    // Without this the loops could pass by finding no missions at all.
    EXPECT_GT(missions, 40);
    // A driving or support mission from 20 on plays the scene of its number less 19s.
    EXPECT_FALSE(SceneManager::hasScene("1-driving-20"));
}

// Every region-2 mission, selected as the missions window selects it and loaded by the scene choice,
// plays its own record in the scene its key names.
TEST_F(MissionScene, EveryRegionTwoMissionPlaysInTheSceneItsKeyNames) {
    startGame();
    ASSERT_TRUE(runUntil(15.0, [] { return GlobalDataHandler::Instance().isReady; }));
    advance(6.0);
    GlobalGameController& controller = GlobalGameController::Instance();
    int played = 0;
    for (const char* type : {"standard", "boss", "driving", "support", "mayor"}) {
        const int count = GlobalDataHandler::Instance().getTotalNumberOfPlistLevels(type, 2);
        for (int n = 1; n <= count; ++n) {
            const std::string key = std::string("2-") + type + "-" + std::to_string(n);
            SCOPED_TRACE(key);
            controller.setThisLevel(key);
            // Held across the load, so the later comparison shows that loading the scene kept the
            // selected record and did not swap it for another.
            const auto record = controller.selectedLevel;
            ASSERT_NE(record, nullptr);
            controller.loadCurrentlySelectedLevel();
            run().step(2);
            // Stops the test on a mismatch, because the object paths below begin with this scene's
            // name.
            ASSERT_EQ(activeSceneName(), key);
            EXPECT_EQ(controller.selectedLevel, record);
            EXPECT_EQ(textAt(key + "/Canvas/Cut Scene/Caption/Title"), record->levelName);
            EXPECT_NE(game().currentLevel.get(), nullptr) << "a level set-up is played";
            ++played;
        }
    }
    EXPECT_GE(played, 20);
}

TEST_F(MissionScene, ADrivingMissionHasThePlayersVehicleAndASupportMissionsTrainStandsStill) {
    // The scene is named as well as the key, since the fixture would otherwise load "DinoIsland"
    // whatever the mission.
    playMission("1-driving-1", "1-driving-1");
    EXPECT_GT(scenery().speedOfSlice, 0.0f);
    GameObject& escort = object("1-driving-1/CarPathManager");
    EXPECT_NE(escort.find(EscortVehicle::kModelName), nullptr) << "the equipped vehicle's model";
    GameObject& loading = object("1-driving-1/Canvas/Loading Screen");
    EXPECT_TRUE(loading.activeSelf()) << "the loading screen waits for the vehicle to settle";
    const glm::vec3 before = escort.transform().position();
    advance(2.0);
    EXPECT_FALSE(loading.activeSelf());
    // The vehicle holds its place while the land moves past it, so driving beside the train shows
    // as no change of position.
    EXPECT_LT(glm::distance(escort.transform().position(), before), 0.01f) << "it keeps pace with the train";
    EXPECT_LT(escort.transform().position().x, -5.0f) << "beside the line";

    playMission("1-support-1", "1-support-1");
    EXPECT_FALSE(object("1-support-1/Canvas/Loading Screen").activeSelf()) << "no car: gone at once";
    EXPECT_EQ(scenery().speedOfSlice, 0.0f);
    EXPECT_NE(findObjectByPath("1-support-1/Work Site"), nullptr);
    const std::vector<GameObject*> land = slicesInUse();
    ASSERT_FALSE(land.empty());
    // Land that never moves is not refilled from ahead, so it has to cover both directions from
    // the start: at least from -250 to 250 along the line.
    EXPECT_LT(land.front()->transform().position().z, -250.0f);
    EXPECT_GT(land.back()->transform().position().z + kSliceLength, 250.0f);
    const float z = land.front()->transform().position().z;
    advance(3.0);
    // Compared with no tolerance: at a speed of zero the slice must not drift even by a rounding
    // error.
    EXPECT_EQ(land.front()->transform().position().z, z);
}

}  // namespace
}  // namespace rg
