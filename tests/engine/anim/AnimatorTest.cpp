/*
 * Drives a small three-state animator frame by frame without a window and checks the states, blend
 * weights and times it reports. Flags set on the animator choose transitions in its controller;
 * each tick then hands the blended pose to a recorder on the same object, so the tests can compare
 * what the animator says with what a pose target received. Expected values follow from whole
 * frames of 1/60 s, so flags are set between steps and the steps counted from there. One test asks
 * the controller directly, with no engine running.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/core/LogCapture.h"

namespace rg {
namespace {

// Keeps the last pose its animator handed over.
class PoseRecorder : public Component, public AnimatorPoseTarget {
  public:
    void applyAnimatorPose(const AnimatorPose& pose) override {
        ++calls;
        walk = pose.weight("Walk");
        idle = pose.weight("Idle");
        sum = 0;
        for (const AnimatorStateSample& s : pose.states) sum += s.weight;
        // Called last, so the fields above already hold this pose when the hook switches objects
        // off. An empty std::function throws when called, hence the check.
        if (onPose) onPose();
    }
    int calls = 0;
    float walk = 0, idle = 0, sum = 0;
    std::function<void()> onPose;
};

// Idle <-> Walk with 0.2 s blends, any state -> Die (final, played once over a second).
std::shared_ptr<const AnimatorController> walker() {
    // Idle and Walk are left on opposite values of one flag, so at most one of the two transitions
    // fits at a time. The one to Die names no `from`, which makes it open to any state.
    return AnimatorController::build({
        .name = "Walker",
        .parameters = {"Walk", "Die"},
        .states = {{.name = "Idle", .cycleSeconds = 2.0f},
                   {.name = "Walk", .cycleSeconds = 0.5f},
                   {.name = "Die", .cycleSeconds = 1.0f, .loop = false, .final = true}},
        .transitions = {{.from = "Idle", .to = "Walk", .when = {{"Walk", true}}, .blendSeconds = 0.2f},
                        {.from = "Walk", .to = "Idle", .when = {{"Walk", false}}, .blendSeconds = 0.2f},
                        {.to = "Die", .when = {{"Die", true}}, .blendSeconds = 0.1f}},
    });
}

class AnimatorFixture : public ::testing::Test {
  protected:
    void runFor(float seconds) {
        // Rounded, not cut off: a quotient a hair under a whole number would otherwise lose a
        // frame. 0.15 s is 9 frames.
        run.step(static_cast<int>(std::lround(seconds / HeadlessRunner::frameSeconds)));
    }

    // Members are built in this order: the object has to exist before the components that are
    // added to it.
    HeadlessRunner run;
    GameObject& object = createGameObject("Walker");
    Animator& animator = object.addComponent<Animator>(walker());
    PoseRecorder& pose = object.addComponent<PoseRecorder>();
};

constexpr float kNear = 1e-3f;

TEST_F(AnimatorFixture, ATransitionBlendsTheWeightsLinearlyAndThePoseTargetSeesThem) {
    runFor(0.5f);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_EQ(pose.idle, 1.0f);

    animator.setBool("Walk", true);
    // Six of the blend's twelve frames, hence 0.5 for both states. The state entered counts as
    // current from the start of the blend, not from its end.
    runFor(0.1f);
    EXPECT_EQ(animator.currentState(), "Walk");
    EXPECT_TRUE(animator.isInTransition());
    EXPECT_NEAR(animator.weight("Walk"), 0.5f, kNear);
    EXPECT_NEAR(animator.weight("Idle"), 0.5f, kNear);
    EXPECT_NEAR(pose.walk, 0.5f, kNear);
    EXPECT_NEAR(pose.sum, 1.0f, kNear);
    // The state entered starts its own time from 0; the one leaving keeps running.
    EXPECT_NEAR(animator.normalizedTime("Walk"), 0.1f / 0.5f, kNear);
    EXPECT_NEAR(animator.normalizedTime("Idle"), 0.6f / 2.0f, kNear);

    // 0.25 s since the flag, past the 0.2 s blend, so the weights are exactly 1 and 0 and can be
    // compared without a tolerance.
    runFor(0.15f);
    EXPECT_FALSE(animator.isInTransition());
    EXPECT_EQ(animator.weight("Walk"), 1.0f);
    EXPECT_EQ(animator.weight("Idle"), 0.0f);
    // Walk has now run 0.75 s, one and a half of its 0.5 s cycles; the whole cycle drops out and
    // 0.5 is left.
    runFor(0.5f);
    EXPECT_NEAR(animator.normalizedTime("Walk"), 0.25f / 0.5f, kNear) << "a looping state wraps";
}

TEST_F(AnimatorFixture, AnInterruptedTransitionTurnsBackFromTheBlendedPoseWithoutAJump) {
    animator.setBool("Walk", true);
    runFor(0.1f);
    ASSERT_NEAR(animator.weight("Walk"), 0.5f, kNear);

    // Turned back half way. Starting the new blend from a pure Walk pose would drop Idle from 0.5
    // to near 0 in one frame; it has to go on from the weights as they stand, to about 0.542.
    animator.setBool("Walk", false);
    run.step();
    EXPECT_EQ(animator.currentState(), "Idle");
    // Idle climbs from 0.5 to 1 over the 0.2 s blend: one frame in it has gained a twelfth of the rest.
    EXPECT_NEAR(animator.weight("Idle"), 0.5f + 0.5f * (HeadlessRunner::frameSeconds / 0.2f), kNear);
    EXPECT_NEAR(animator.weight("Idle") + animator.weight("Walk"), 1.0f, kNear);
    runFor(0.2f);
    EXPECT_EQ(animator.weight("Idle"), 1.0f);
}

TEST_F(AnimatorFixture, DieIsReachedFromAnyStateAndNothingLeavesIt) {
    animator.setBool("Walk", true);
    // Long enough for the blend into Walk to finish, so Die is entered from Walk alone; three
    // frames of its 0.1 s blend then give 0.5.
    runFor(0.3f);
    animator.setBool("Die", true);
    runFor(0.05f);
    EXPECT_EQ(animator.currentState(), "Die");
    EXPECT_NEAR(animator.weight("Die"), 0.5f, kNear);

    // With Walk false the way back to Idle would fit, were Die not final. The 2 s are twice Die's
    // length, so a looping state would have wrapped.
    animator.setBool("Walk", false);
    animator.setBool("Die", false);
    runFor(2.0f);
    EXPECT_EQ(animator.currentState(), "Die");
    EXPECT_EQ(animator.weight("Die"), 1.0f);
    EXPECT_EQ(animator.normalizedTime("Die"), 1.0f) << "a state played once holds its last moment";
}

// Behaviour that sets flags once every update is done, as a chasing dinosaur does.
class LateFlagSetter : public Component {
  public:
    void lateUpdate() override {
        if (auto* animator = getComponent<Animator>()) animator->setBool("Walk", true);
    }
};

TEST_F(AnimatorFixture, AFlagSetInLateUpdateShowsInTheSameFramesPose) {
    // Lets the animator start and settle in Idle before the setter joins it.
    run.step();
    object.addComponent<LateFlagSetter>();
    run.step(2);  // the setter starts on the first of these frames and sets the flag in it
    EXPECT_EQ(animator.currentState(), "Walk");
    // Two frames of twelve, about 0.167. An animator that ran ahead of the late updates would see
    // the flag a frame later and show only one twelfth.
    EXPECT_NEAR(pose.walk, 2.0f * HeadlessRunner::frameSeconds / 0.2f, kNear);
}

TEST_F(AnimatorFixture, AnUnknownParameterIsIgnoredAndLoggedOnce) {
    log::LogCapture capture;
    animator.setBool("Run", true);
    animator.setBool("Run", true);
    EXPECT_FALSE(animator.getBool("Run"));
    runFor(0.3f);
    EXPECT_EQ(animator.currentState(), "Idle");
    int lines = 0;
    // Counts the lines that quote the name: two writes and one read of the unknown flag may leave
    // one line between them.
    for (const std::string& line : capture.lines())
        lines += line.find("\"Run\"") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(capture.contains("Walker"));
}

TEST(AnimatorController, TransitionsNamingUnknownStatesOrParametersAreLeftOutAndLogged) {
    log::LogCapture capture;
    auto controller = AnimatorController::build({
        .name = "Broken",
        .parameters = {"Go"},
        .states = {{.name = "A"}, {.name = "B"}},
        .transitions = {{.from = "A", .to = "Nowhere", .when = {{"Go", true}}},
                        {.from = "A", .to = "B", .when = {{"Went", true}}},
                        {.from = "A", .to = "B", .when = {{"Go", true}}}},
    });
    EXPECT_TRUE(capture.contains("Nowhere"));
    EXPECT_TRUE(capture.contains("\"Went\""));
    // One value for each parameter, in the order they were declared. States go by index: 0 is A, 1
    // is B, and -1 says that no transition applies. The dropped transition to Nowhere stood first
    // with the same condition, so it would have won had it been kept.
    const bool go[] = {true};
    EXPECT_EQ(controller->next(0, go).to, 1);
    const bool stay[] = {false};
    EXPECT_EQ(controller->next(0, stay).to, -1);
}

TEST_F(AnimatorFixture, OnlyEnabledAnimatorsAndPoseTargetsRunEvenWhenOneSwitchesAnotherOffMidFrame) {
    GameObject& other = createGameObject("Other");
    Animator& otherAnimator = other.addComponent<Animator>(walker());
    PoseRecorder& otherPose = other.addComponent<PoseRecorder>();
    AnimationSystem& system = AnimationSystem::of(run.engine());
    EXPECT_EQ(system.count(), 2u);

    // The first animator's pose switches the second off (and back on later) during the same tick.
    pose.onPose = [&] { other.setActive(false); };
    run.step();
    EXPECT_EQ(system.count(), 1u);
    // The second animator was still enabled when the tick began, so a list of animators fixed at
    // that moment would have posed it once.
    EXPECT_EQ(otherPose.calls, 0);
    pose.onPose = nullptr;

    pose.setEnabled(false);
    const int before = pose.calls;
    // The flag is kept while the object is inactive and acted on in the first frame after it
    // returns.
    otherAnimator.setBool("Walk", true);
    run.step(10);
    EXPECT_EQ(pose.calls, before) << "a disabled pose target is passed over";
    EXPECT_EQ(otherAnimator.currentState(), "Idle") << "an inactive animator does not move on";

    other.setActive(true);
    run.step();
    EXPECT_EQ(system.count(), 2u);
    EXPECT_EQ(otherAnimator.currentState(), "Walk");
    // The first pose it has ever been given, which shows that none slipped through while it was
    // off.
    EXPECT_EQ(otherPose.calls, 1);
}

}  // namespace
}  // namespace rg
