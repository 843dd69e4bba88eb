#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/SampleScene.h"
#include "scenes/models/DinoGait.h"

namespace rg {
namespace {

class SampleSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run.registerScene("SampleScene", 99, buildSampleScene);
        run.loadScene("SampleScene");
    }
    HeadlessRunner run;
};

TEST_F(SampleSceneTest, ProgressFillsAndThePaceButtonCyclesTheRaptor) {
    ASSERT_NE(run.find("Main Camera"), nullptr);
    EXPECT_EQ(run.find("Main Camera")->tag(), "MainCamera");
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
    run.advanceSeconds(0.1);
    EXPECT_EQ(animator->currentState(), "Run");
    EXPECT_TRUE(animator->isInTransition()) << "the walk blends into the run";
    run.advanceSeconds(0.3);
    EXPECT_GT(gait->strideRate(), walkingStride);
    button->press();
    EXPECT_EQ(pace->text(), "Raptor: standing");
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
    const Bounds crates = run.find("Rifle Stand")->getComponent<Collider>()->bounds();
    float nearest = 100.0f;
    float fastest = 0.0f;
    bool snapped = false;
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

}  // namespace
}  // namespace rg
