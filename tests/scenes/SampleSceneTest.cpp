/*
 * Plays the sample scene headless and checks it from outside, by finding objects by path, stepping
 * the simulated time and reading their components. Each test gets a freshly loaded scene from the
 * fixture, so the seconds advanced in a test count from the scene's start. The tests cover the
 * panel and the raptor's gaits, the chase over the navigation mesh, the scene's own demonstration
 * of the scope and its shot, and the limits of the sniper's walk. Since the scene runs by itself,
 * the order and length of the advances inside a test matter.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Folders.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/world/DinoGait.h"
#include "kits/character/CharacterEvents.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/RifleSpec.h"
#include "kits/character/ScopeOverlay.h"
#include "kits/character/SniperCamera.h"
#include "kits/character/SniperRifle.h"
#include "scenes/SampleScene.h"
#include "tests/engine/core/TempFolder.h"

namespace rg {
namespace {

class SampleSceneTest : public ::testing::Test {
  protected:
    // The data folder must be configured before the scene is loaded, since building the scene
    // already needs the rifle data. A failure here is fatal, so the test body does not run on a
    // half-built scene.
    void SetUp() override {
        // Started on its own, the scene arms the sniper with the first rifle of the shipped data.
        std::string error;
        ASSERT_TRUE(Folders::configure(RAILGUARD_SOURCE_DIR "/content", saves.path(), error)) << error;
        run.registerScene("SampleScene", 99, buildSampleScene);
        run.loadScene("SampleScene");
    }
    // Declared before the runner so that it is destroyed after it: the save folder still exists
    // while the engine shuts down.
    testing::TempFolder saves;
    HeadlessRunner run;
};

// The button steps from walking to running to standing. The label and the agent's speed change at
// the press itself, while the animation and the legs follow over the next frames, which is why
// only the latter checks need time advanced first.
TEST_F(SampleSceneTest, ProgressFillsAndThePaceButtonCyclesTheRaptor) {
    ASSERT_NE(run.find("Train Viewer/Pivot/Tilt/Main Camera"), nullptr);
    EXPECT_EQ(run.find("Train Viewer/Pivot/Tilt/Main Camera")->tag(), "MainCamera");
    ASSERT_NE(run.find("Canvas/Rifle List/Content/M24"), nullptr);

    Image* fill = run.find("Canvas/Panel/Progress Bar/Fill")->getComponent<Image>();
    run.advanceSeconds(2.0);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);

    Text* pace = run.find("Canvas/Panel/Pace Label")->getComponent<Text>();
    GameObject& raptor = *run.find("Raptor");
    NavMeshAgent* agent = raptor.getComponent<NavMeshAgent>();
    DinoGait* gait = raptor.getComponent<DinoGait>();
    Animator* animator = raptor.getComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    const float walking = agent->speed();
    EXPECT_EQ(pace->text(), "Raptor: walking");
    EXPECT_EQ(animator->currentState(), "Walk") << "the lure starts out of reach";
    const float walkingStride = gait->strideRate();
    Button* button = run.find("Canvas/Panel/Pace Button")->getComponent<Button>();
    button->press();
    EXPECT_EQ(pace->text(), "Raptor: running");
    EXPECT_GT(agent->speed(), walking);
    // A tenth of a second is short enough to catch the blend still under way; the stride rate is
    // compared only after a further 0.3 seconds, when the legs have had time to speed up.
    run.advanceSeconds(0.1);
    EXPECT_EQ(animator->currentState(), "Run");
    EXPECT_TRUE(animator->isInTransition()) << "the walk blends into the run";
    run.advanceSeconds(0.3);
    EXPECT_GT(gait->strideRate(), walkingStride);
    button->press();
    EXPECT_EQ(pace->text(), "Raptor: standing");
    // speed() is the pace asked for and drops to zero at once; velocity() is the real movement and
    // needs the braking time below.
    EXPECT_EQ(agent->speed(), 0.0f);
    run.advanceSeconds(1.5);  // it brakes to a halt and its legs come to rest
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_LT(glm::length(agent->velocity()), 0.05f);
    EXPECT_LT(gait->strideRate(), 0.05f);
}

TEST_F(SampleSceneTest, TheRaptorChasesTheLureOverTheMeshAndRoundTheCrates) {
    ASSERT_NE(NavWorld::of(run.engine()).navMesh(), nullptr);
    GameObject& raptor = *run.find("Raptor");
    const GameObject& lure = *run.find("Lure");
    NavMeshAgent& agent = *raptor.getComponent<NavMeshAgent>();
    for (const char* part : {"Object06", "head"}) {
        const Collider* collider = raptor.find(part)->getComponent<Collider>();
        ASSERT_NE(collider, nullptr) << part;
        EXPECT_EQ(collider->tag(), "Dino");
    }
    run.find("Canvas/Panel/Pace Button")->getComponent<Button>()->press();  // running
    // Taken once before the chase, as the stand stays where it is. The check in the loop compares
    // x and z only, so the raptor's height does not matter.
    const Bounds crates = run.find("Rifle Stand")->getComponent<Collider>()->bounds();
    float nearest = 100.0f;
    float fastest = 0.0f;
    bool snapped = false;
    // 1200 frames, twenty seconds at sixty a second. The moment of the catch is not fixed, so the
    // loop keeps the extremes and the bite as they occur and judges them afterwards.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        run.step();
        const glm::vec3 p = raptor.transform().position();
        EXPECT_FALSE(p.x > crates.min.x && p.x < crates.max.x && p.z > crates.min.z && p.z < crates.max.z)
            << "inside the crates at frame " << frame;
        nearest = std::min(nearest, glm::distance(p, lure.transform().position()));
        fastest = std::max(fastest, raptor.getComponent<DinoGait>()->strideRate());
        snapped = snapped || raptor.getComponent<DinoGait>()->attackWeight() > 0.9f;
    }
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_LT(nearest, 3.5f) << "caught up with the lure";
    EXPECT_GT(fastest, 2.0f) << "its legs kept pace with its running";
    EXPECT_TRUE(snapped) << "it bit at the lure once it had caught up";
}

TEST_F(SampleSceneTest, AFewSecondsInTheSceneLooksAtTheRaptorThroughTheEquippedRiflesScope) {
    SniperRifle& rifle = *run.find("Sniper")->getComponent<SniperRifle>();
    EXPECT_EQ(rifle.spec().damage, 120.0f) << "the first rifle of the shipped data, the M24";
    EXPECT_EQ(rifle.spec().clipSize, 5);
    EXPECT_EQ(rifle.spec().range, 800.0f);
    EXPECT_EQ(rifle.spec().zoom, 4.0f);
    int shots = 0;
    // Connected before any time passes, so that a shot fired too early would be counted as well.
    CharacterEvents::of(run.engine()).shotFired.add([&] { ++shots; });
    run.advanceSeconds(4.0);
    EXPECT_FALSE(rifle.scoped());
    EXPECT_TRUE(run.find("Train Viewer/Pivot/Tilt/Main Camera")->activeSelf());

    // The demonstration runs on the scene's own clock: unscoped at 4.0 seconds, scoped by 6.4, and
    // its shot fired by 7.4. Changing one advance shifts the later checks along that timeline.
    run.advanceSeconds(2.4);
    EXPECT_TRUE(rifle.scoped());
    EXPECT_FALSE(run.find("Train Viewer/Pivot/Tilt/Main Camera")->activeSelf()) << "the view through the scope is the picture";
    EXPECT_FALSE(run.find("Canvas")->activeSelf());
    EXPECT_TRUE(run.find("Mission Canvas/Scope")->getComponent<ScopeOverlay>()->shown());
    const Camera& eye = *run.find("Sniper Camera")->getComponent<Camera>();
    // The SniperCamera component keeps the unscoped angle, while the Camera holds the one in use,
    // so the zoom of 4 can be checked against both.
    const float unscoped = run.find("Sniper Camera")->getComponent<SniperCamera>()->fieldOfView;
    EXPECT_NEAR(eye.fieldOfView(), scopedFieldOfView(unscoped, 4.0f), 1e-3f);

    // What lies under the reticle is the raptor.
    const auto hit =
        PhysicsWorld::of(run.engine()).raycast(eye.transform().position(), rifle.aimDirection(), 100.0f);
    ASSERT_TRUE(hit.has_value());
    // The ray hits a collider on one of the raptor's parts, not its root object, hence the test
    // for a descendant.
    EXPECT_TRUE(hit->object->transform().isChildOf(run.find("Raptor")->transform())) << hit->object->path();

    run.advanceSeconds(1.0);
    EXPECT_EQ(shots, 1) << "the demonstration's one shot";
    EXPECT_EQ(rifle.feedback().ammoInClip, 4);

    run.find("Mission Canvas/Controls/ButtonZoom")->getComponent<Button>()->press();
    run.step();
    EXPECT_FALSE(rifle.scoped());
    EXPECT_TRUE(run.find("Train Viewer/Pivot/Tilt/Main Camera")->activeSelf());
    EXPECT_TRUE(run.find("Canvas")->activeSelf());
}

TEST_F(SampleSceneTest, TheSniperWalksOnlyOnTheWagonRoofs) {
    GameObject& sniper = *run.find("Sniper");
    CharacterMotor& motor = *sniper.getComponent<CharacterMotor>();
    const Transform& train = run.find("Train")->transform();
    // The four walks follow one another without a reset, each starting where the last one ended,
    // so the sniper is pushed against the limits from different spots.
    for (glm::vec2 stick : {glm::vec2(0, 1), glm::vec2(0, -1), glm::vec2(1, 0), glm::vec2(-1, 0)}) {
        motor.setMoveInput(stick);
        run.advanceSeconds(8.0);
        // Measured in the train's own space, so the limits hold wherever the train stands. Along
        // it, z must stay between -7.6 - 13.2 = -20.8 and -7.6.
        const glm::vec3 local = train.inverseTransformPoint(sniper.transform().position());
        EXPECT_LE(std::abs(local.x), 0.9f + 1e-3f);
        EXPECT_GT(local.y, 3.5f) << "on the roofs, not fallen off";
        EXPECT_GT(local.z, -7.6f - 2.0f * 6.6f) << "not past the rear wagon";
        EXPECT_LT(local.z, -7.6f) << "not onto the locomotive";
    }
}

}  // namespace
}  // namespace rg
