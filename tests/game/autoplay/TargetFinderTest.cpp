// Choosing what to shoot: the nearest live dinosaur a shot from the rifle would reach, kept until
// it is down unless another comes much closer or it goes behind cover while another shows; the
// dead are passed over, a target the shots cannot reach is left for a while, and the aim goes to
// the middle of the body, or to the head when only the head shows over cover.
#include "game/autoplay/TargetFinder.h"

#include "game/autoplay/RifleSight.h"
#include "tests/game/autoplay/TargetsRig.h"

namespace rg::testing {
namespace {

class TargetFinderTest : public TargetsRig {
  protected:
    TargetFinderTest() : sight(*rifle) {}

    GameObject* choose() { return finder.choose(run.engine(), sight, now()); }
    void lookAgain() { run.advanceSeconds(TargetFinder::kLookAgain + 0.02, TimeBase::Real); }

    RifleSight sight;
    TargetFinder finder;
};

TEST_F(TargetFinderTest, TakesTheNearestAndStaysOnItUntilAnotherIsMuchCloser) {
    DinoAI& far = dinosaur("Far", {0.0f, 0.0f, 60.0f});
    DinoAI& near = dinosaur("Near", {20.0f, 0.0f, 20.0f});
    EXPECT_EQ(choose(), &near.gameObject());
    EXPECT_EQ(finder.currentName(), "Near");

    far.transform().setPosition({0.0f, 0.0f, 26.0f});  // now nearer, but not by half
    lookAgain();
    EXPECT_EQ(choose(), &near.gameObject());

    far.transform().setPosition({0.0f, 0.0f, 8.0f});  // running in close
    lookAgain();
    EXPECT_EQ(choose(), &far.gameObject());
}

TEST_F(TargetFinderTest, PassesOverTheDeadAndEndsWithNothing) {
    DinoAI& first = dinosaur("First", {0.0f, 0.0f, 15.0f});
    DinoAI& second = dinosaur("Second", {0.0f, 0.0f, 40.0f});
    EXPECT_EQ(choose(), &first.gameObject());
    first.Die();
    lookAgain();
    EXPECT_EQ(choose(), &second.gameObject());
    second.Die();
    lookAgain();
    EXPECT_EQ(choose(), nullptr);
    EXPECT_EQ(finder.currentName(), "nothing");
    EXPECT_EQ(finder.aimPoint(sight.eye()), sight.eye());
}

TEST_F(TargetFinderTest, ATargetTheShotsCannotReachIsLeftForAWhile) {
    DinoAI& hidden = dinosaur("Behind the rock", {0.0f, 0.0f, 10.0f});
    DinoAI& open = dinosaur("In the open", {0.0f, 0.0f, 50.0f});
    EXPECT_EQ(choose(), &hidden.gameObject());
    finder.blockCurrent(now());
    EXPECT_EQ(choose(), &open.gameObject());
    run.advanceSeconds(TargetFinder::kBlockedFor + 0.1, TimeBase::Real);
    open.Die();
    lookAgain();
    EXPECT_EQ(choose(), &hidden.gameObject()) << "tried again once the wait is over";
}

TEST_F(TargetFinderTest, AimsAtTheMiddleOfTheBody) {
    dinosaur("Raptor", {3.0f, 0.0f, 30.0f});
    ASSERT_NE(choose(), nullptr);
    EXPECT_TRUE(finder.inSight());
    const glm::vec3 point = finder.aimPoint(sight.eye());
    EXPECT_NEAR(point.x, 3.0f, 1e-3f);
    EXPECT_NEAR(point.y, 1.0f, 1e-3f) << "the body's middle, not the head's or the reach's";
    EXPECT_NEAR(point.z, 30.0f, 1e-3f);
    EXPECT_NEAR(finder.partRadius(), 0.5f, 1e-3f) << "half the body's smallest side";
}

TEST_F(TargetFinderTest, OneInSightGoesBeforeANearerOneInCoverWhichIsStillFacedWhenAloneAndTakenOverFrom) {
    cover({0.0f, 0.0f, 10.0f}, {4.0f, 0.5f}, 6.0f);
    DinoAI& hidden = dinosaur("Behind the wagon", {0.0f, 0.0f, 15.0f});
    DinoAI& open = dinosaur("In the open", {25.0f, 0.0f, 30.0f});
    EXPECT_EQ(choose(), &open.gameObject());
    EXPECT_TRUE(finder.inSight());

    open.Die();
    lookAgain();
    EXPECT_EQ(choose(), &hidden.gameObject()) << "turned to, ready for when it comes out";
    EXPECT_FALSE(finder.inSight());

    DinoAI& other = dinosaur("Coming round", {-20.0f, 0.0f, 40.0f});
    lookAgain();
    EXPECT_EQ(choose(), &other.gameObject()) << "further away, but a shot reaches it";
    EXPECT_TRUE(finder.inSight());
}

TEST_F(TargetFinderTest, OnlyTheHeadShowingOverCoverIsAimedAt) {
    DinoAI& dino = dinosaur("Raptor", {0.0f, 0.0f, 30.0f});
    // A wagon side whose top passes between the line to the body's middle and the line to the head's.
    const glm::vec3 eye = sight.eye();
    const glm::vec3 body = dino.transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 head = dino.transform().position() + glm::vec3(0.0f, 1.6f, 1.5f);
    const float wagonZ = 20.0f;
    const auto heightAt = [&](glm::vec3 to) { return eye.y + (to.y - eye.y) * (wagonZ - eye.z) / (to.z - eye.z); };
    cover({0.0f, 0.0f, wagonZ}, {6.0f, 0.5f}, 0.5f * (heightAt(body) + heightAt(head)));

    ASSERT_EQ(choose(), &dino.gameObject());
    EXPECT_TRUE(finder.inSight());
    EXPECT_EQ(finder.aimPart()->gameObject().name(), "head");
    EXPECT_NEAR(finder.aimPoint(eye).y, head.y, 1e-3f);
    EXPECT_NEAR(finder.partRadius(), 0.25f, 1e-3f);
}

}  // namespace
}  // namespace rg::testing
