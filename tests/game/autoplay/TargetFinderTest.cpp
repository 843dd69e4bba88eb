// Choosing what to shoot: the nearest live dinosaur, kept until it is down unless another comes
// much closer; the dead are passed over, a target the shots cannot reach is left for a while, and
// the aim goes to the middle of the body, not a trigger or the head.
#include "game/autoplay/TargetFinder.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/BoxCollider.h"
#include "game/mission/DinoAI.h"

namespace rg {
namespace {

constexpr glm::vec3 kEye{0.0f, 4.0f, 0.0f};

class TargetFinderTest : public ::testing::Test {
  protected:
    // A dinosaur standing at `at` with a body, a head and a bite reach.
    DinoAI& dinosaur(const char* name, glm::vec3 at) {
        GameObject& root = createGameObject(name);
        root.transform().setPosition(at);
        GameObject& body = createGameObject("Object06", &root.transform());
        body.addComponent<BoxCollider>(glm::vec3(1.0f, 1.2f, 2.5f), glm::vec3(0.0f, 1.0f, 0.0f));
        GameObject& head = createGameObject("head", &root.transform());
        head.transform().setLocalPosition({0.0f, 1.6f, 1.5f});
        head.addComponent<BoxCollider>(glm::vec3(0.5f));
        GameObject& reach = createGameObject("reach", &root.transform());
        reach.addComponent<BoxCollider>(glm::vec3(6.0f)).setTrigger(true);
        DinoAI& ai = root.addComponent<DinoAI>();
        run.step();
        return ai;
    }
    GameObject* choose() { return finder.choose(kEye, run.realTime()); }
    void lookAgain() { run.advanceSeconds(TargetFinder::kLookAgain + 0.02, TimeBase::Real); }

    HeadlessRunner run;
    TargetFinder finder;
};

TEST_F(TargetFinderTest, TakesTheNearestAndStaysOnItUntilAnotherIsMuchCloser) {
    DinoAI& far = dinosaur("Far", {0.0f, 0.0f, 60.0f});
    DinoAI& near = dinosaur("Near", {20.0f, 0.0f, 20.0f});
    EXPECT_EQ(choose(), &near.gameObject());
    EXPECT_EQ(finder.currentName(), "Near");

    far.transform().setPosition({0.0f, 0.0f, 22.0f});  // now nearer, but not by half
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
    EXPECT_EQ(finder.aimPoint(kEye), kEye);
}

TEST_F(TargetFinderTest, ATargetTheShotsCannotReachIsLeftForAWhile) {
    DinoAI& hidden = dinosaur("Behind the rock", {0.0f, 0.0f, 10.0f});
    DinoAI& open = dinosaur("In the open", {0.0f, 0.0f, 50.0f});
    EXPECT_EQ(choose(), &hidden.gameObject());
    finder.blockCurrent(run.realTime());
    EXPECT_EQ(choose(), &open.gameObject());
    run.advanceSeconds(TargetFinder::kBlockedFor + 0.1, TimeBase::Real);
    open.Die();
    lookAgain();
    EXPECT_EQ(choose(), &hidden.gameObject()) << "tried again once the wait is over";
}

TEST_F(TargetFinderTest, AimsAtTheMiddleOfTheBody) {
    dinosaur("Raptor", {3.0f, 0.0f, 30.0f});
    ASSERT_NE(choose(), nullptr);
    const glm::vec3 point = finder.aimPoint(kEye);
    EXPECT_NEAR(point.x, 3.0f, 1e-3f);
    EXPECT_NEAR(point.y, 1.0f, 1e-3f) << "the body's middle, not the head's or the reach's";
    EXPECT_NEAR(point.z, 30.0f, 1e-3f);
    EXPECT_NEAR(finder.bodyRadius(), 0.5f, 1e-3f) << "half the body's smallest side";
}

}  // namespace
}  // namespace rg
