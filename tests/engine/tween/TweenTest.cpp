/*
 * Checks single tweens from creation to completion or kill: easing, loops, delay, pause, time
 * scale and what happens when a target goes away. A test starts tweens through the tween
 * functions, steps whole frames with runFor, then reads the target or the returned handle. Running
 * tweens live outside the handles, so many tests discard the handle and the tween still plays. End
 * values are mostly compared exactly, because a finished tween lands on its target; values in
 * mid-flight get a tolerance.
 */
#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace rg {
namespace {

using Tweens = testing::TweenFixture;

// Tolerance for results that pass through arithmetic, such as a world position computed through a
// parent. It is scaled up where the values are larger.
constexpr float kNear = 1e-4f;

TEST_F(Tweens, MoveLandsExactlyOnItsEndValueAndCompletesOnce) {
    object.transform().setPosition({1.f, 2.f, 3.f});
    int completions = 0;
    Tween t = tween::moveX(object.transform(), 0.3f, 0.5f).onComplete([&] { ++completions; });
    // 15 of 30 frames. With the default ease the progress is 0.75, so x is about 1 - 0.7 * 0.75 =
    // 0.475, strictly between the end and the start.
    runFor(0.25f);
    EXPECT_TRUE(t.isPlaying());
    EXPECT_GT(x(), 0.3f);
    EXPECT_LT(x(), 1.f);
    runFor(0.5f);
    EXPECT_EQ(x(), 0.3f);
    EXPECT_EQ(object.transform().position().y, 2.f);  // the other axes are left alone
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(tween::activeCount(), 0);
}

TEST_F(Tweens, DefaultEaseIsOutQuad) {
    tween::moveX(object.transform(), 100.f, 1.f);
    runFor(0.5f);
    // OutQuad is 1 - (1 - t)^2, so half the time gives 1 - 0.25 = 0.75 of the way; a linear ease
    // would give 50.
    EXPECT_NEAR(x(), 75.f, kNear * 100.f);
}

TEST_F(Tweens, EachKindOfTransformTweenReachesItsTarget) {
    Transform& t = object.transform();
    GameObject& parent = createGameObject("Parent");
    parent.transform().setPosition({10.f, 0.f, 0.f});
    t.setParent(&parent.transform(), false);
    tween::localMove(t, {1.f, 2.f, 3.f}, 0.2f);
    tween::scale(t, 2.f, 0.2f);
    tween::rotate(t, {0.f, 90.f, 0.f}, 0.2f);
    runFor(0.25f);
    EXPECT_EQ(t.localPosition(), glm::vec3(1.f, 2.f, 3.f));
    EXPECT_NEAR(t.position().x, 11.f, kNear);
    EXPECT_EQ(t.localScale(), glm::vec3(2.f));
    EXPECT_NEAR(t.eulerAngles().y, 90.f, 1e-3f);

    tween::move(t, {0.f, 0.f, 5.f}, 0.2f);
    // Runs alongside the move above, whose own target for y is 0. Ending at -3 shows that the
    // tween created later has the last word on a shared axis.
    tween::moveY(t, -3.f, 0.2f);
    runFor(0.25f);
    EXPECT_NEAR(t.position().z, 5.f, kNear);
    EXPECT_NEAR(t.position().y, -3.f, kNear);
}

TEST_F(Tweens, RotationTakesTheShortWayRound) {
    // A carousel going from its seventh stop (308.57 degrees) to the first turns forward 51 degrees.
    object.transform().setEulerAngles({0.f, 308.57143f, 0.f});
    // The short way is 360 - 308.57 = 51.43 degrees, so halfway is 308.57 + 25.71 = 334.29. The
    // long way back would pass 154.29 instead.
    tween::rotate(object.transform(), {0.f, 0.f, 0.f}, 1.f).setEase(Ease::Linear);
    runFor(0.5f);
    EXPECT_NEAR(object.transform().eulerAngles().y, 334.2857f, 0.05f);
    runFor(0.5f);
    const float y = object.transform().eulerAngles().y;
    // The final angle is equivalent to zero but may be read back from just below 360, so both
    // sides of the wrap are accepted.
    EXPECT_TRUE(y < 1e-3f || y > 360.f - 1e-3f) << y;
}

TEST_F(Tweens, LoopsRestartOrYoyo) {
    struct Case {
        LoopType type;
        int loops;
        float at;  // seconds after start, 1 s linear passes from 0 to 10
        float expected;
        bool active;
    };
    // At 1.25 s the second pass is a quarter done: Restart gives 2.5, Yoyo runs backwards and
    // gives 7.5. A finished Yoyo rests at 0 after an even number of passes and at 10 after an odd
    // one. A count of -1 never ends, so it is still active after 101 passes.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.25f, 2.5f, true}, {LoopType::Restart, 3, 2.5f, 5.f, true},
        {LoopType::Restart, 3, 4.f, 10.f, false},  {LoopType::Yoyo, 3, 1.25f, 7.5f, true},
        {LoopType::Yoyo, 3, 2.5f, 5.f, true},      {LoopType::Yoyo, 2, 3.f, 0.f, false},
        {LoopType::Yoyo, 3, 4.f, 10.f, false},     {LoopType::Yoyo, -1, 101.5f, 5.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.type == LoopType::Yoyo ? "yoyo" : "restart") << " x" << c.loops << " at " << c.at);
        // Several cases leave their tween running, and it would go on writing x during the next
        // case. The position is reset as well, since a new tween takes its start value from the
        // object.
        tween::killAll();
        object.transform().setPosition({0.f, 0.f, 0.f});
        int completions = 0;
        Tween t = tween::moveX(object.transform(), 10.f, 1.f)
                      .setEase(Ease::Linear)
                      .setLoops(c.loops, c.type)
                      .onComplete([&] { ++completions; });
        runFor(c.at);
        EXPECT_NEAR(x(), c.expected, 1e-3f);
        EXPECT_EQ(t.isActive(), c.active);
        // Completion is counted once for the whole run, not once per pass, so a tween still
        // looping has a count of 0.
        EXPECT_EQ(completions, c.active ? 0 : 1);
    }
}

TEST_F(Tweens, DelayWaitsAndTheStartValueIsReadWhenTheTweenBegins) {
    tween::moveX(object.transform(), 10.f, 1.f).setEase(Ease::Linear).setDelay(0.5f);
    runFor(0.25f);
    EXPECT_EQ(x(), 0.f);
    object.transform().setPosition({4.f, 0.f, 0.f});  // moved by something else meanwhile
    runFor(0.25f);
    // The tween begins at 0.5 s and reads 4 there; half its duration later x is 4 + (10 - 4) * 0.5
    // = 7.
    runFor(0.5f);
    EXPECT_NEAR(x(), 7.f, 1e-3f);  // halfway from 4, not from 0
}

TEST_F(Tweens, PausedTweensHoldAndResumeWhereTheyStopped) {
    // A five-second fill: three seconds in, a pause, then two more seconds finish it.
    float fill = 0.f;
    int completions = 0;
    Tween t = tween::to([&] { return fill; }, [&](float v) { fill = v; }, 1.f, 5.f)
                  .setEase(Ease::Linear)
                  .onComplete([&] { ++completions; });
    runFor(3.f);
    t.pause();
    EXPECT_FALSE(t.isPlaying());
    EXPECT_TRUE(t.isActive());
    runFor(4.f);
    EXPECT_NEAR(fill, 0.6f, 1e-3f);
    t.play();
    // Brings the playing time to 4.9 s, just short of the end; the next 9 frames take it to 5.05
    // s. The paused 4 s do not count.
    runFor(1.9f);
    EXPECT_EQ(completions, 0);
    runFor(0.15f);
    EXPECT_EQ(fill, 1.f);
    EXPECT_EQ(completions, 1);
    t.play();  // a finished tween stays finished
    runFor(1.f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, KillStopsWhereItIsOrCompletes) {
    int completions = 0;
    Tween stopped = tween::moveX(object.transform(), 10.f, 1.f).onComplete([&] { ++completions; });
    runFor(0.5f);
    const float where = x();
    stopped.kill();
    runFor(1.f);
    EXPECT_EQ(x(), where);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(stopped.isActive());

    Tween completed = tween::moveX(object.transform(), -5.f, 1.f).onComplete([&] { ++completions; });
    runFor(0.1f);
    // Passing true jumps to the end value and fires onComplete, whereas the plain kill above
    // leaves x where it was and stays silent.
    completed.kill(true);
    EXPECT_EQ(x(), -5.f);
    EXPECT_EQ(completions, 1);
    completed.kill(true);  // only once
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, KillTweensOfOneTargetLeavesTheOthers) {
    GameObject& other = createGameObject("Other");
    tween::moveX(object.transform(), 10.f, 1.f);
    tween::scale(object.transform(), 3.f, 1.f);
    Tween kept = tween::moveX(other.transform(), 10.f, 1.f);
    // Called before any frame has run, so x must still be 0 later. The return value is the number
    // of tweens killed.
    EXPECT_EQ(tween::killTweensOf(object.transform()), 2);
    runFor(0.5f);
    EXPECT_EQ(x(), 0.f);
    EXPECT_TRUE(kept.isActive());
    EXPECT_GT(other.transform().position().x, 0.f);
}

TEST_F(Tweens, DestroyingTheTargetKillsItsTweensWithoutCompletion) {
    GameObject& doomed = createGameObject("Doomed");
    int completions = 0;
    int updates = 0;
    Tween t = tween::moveX(doomed.transform(), 10.f, 1.f).onComplete([&] { ++completions; }).onUpdate([&] {
        ++updates;
    });
    runFor(0.1f);
    destroy(doomed);
    // The update count is taken one frame after destroy, so an update during that frame is
    // tolerated; from then on the count must not change.
    run.step();
    const int updatesBefore = updates;
    runFor(2.f);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(tween::activeCount(), 0);
}

TEST_F(Tweens, GameTimeScaleSlowsTweensAndUnscaledOnesIgnoreIt) {
    GameObject& real = createGameObject("Real");
    tween::moveX(object.transform(), 10.f, 1.f).setEase(Ease::Linear);
    tween::moveX(real.transform(), 10.f, 1.f).setEase(Ease::Linear).setUpdate(true);
    Time::setTimeScale(0.5f);
    // runFor counts unscaled time: 60 frames at scale 0.5 are half a second of game time, so the
    // scaled tween is at 5 while the one with setUpdate(true) has finished.
    runFor(1.f);
    EXPECT_NEAR(x(), 5.f, 1e-3f);
    EXPECT_EQ(real.transform().position().x, 10.f);
    Time::setTimeScale(0.f);
    runFor(1.f);
    EXPECT_NEAR(x(), 5.f, 1e-3f);
}

TEST_F(Tweens, BlendableMovesAddUpWithEachOtherAndOtherMovement) {
    Transform& t = object.transform();
    tween::moveBy(t, {3.f, 0.f, 0.f}, 1.f);
    tween::moveBy(t, {0.f, 2.f, 0.f}, 0.5f).setEase(Ease::InOutSine);
    tween::moveBy(t, {-1.f, 0.f, 0.f}, 0.25f);
    runFor(0.5f);
    // An outside movement in the middle of the blend. It survives because moveBy adds its offset
    // to the current position instead of writing an absolute one; x ends at 3 - 1 = 2.
    t.translate({0.f, 0.f, 7.f}, true);
    runFor(0.75f);
    EXPECT_NEAR(t.position().x, 2.f, kNear);
    EXPECT_NEAR(t.position().y, 2.f, kNear);
    EXPECT_NEAR(t.position().z, 7.f, kNear);
}

TEST_F(Tweens, PunchSwingsOutAndSettlesOnTheStartScale) {
    Transform& t = object.transform();
    t.setLocalScale(glm::vec3(2.f));
    float largest = 0.f;
    // The peak falls between the sampled moments, so the largest scale is recorded on each update.
    // Start 2 plus punch 1 puts it just under 3.
    tween::punchScale(t, glm::vec3(1.f), 1.f, 1, 0.01f).setEase(Ease::Linear).onUpdate([&] {
        largest = std::max(largest, t.localScale().x);
    });
    runFor(0.5f);
    EXPECT_GT(largest, 2.9f);  // the first swing goes out by nearly the whole punch
    runFor(0.5f);
    EXPECT_GE(t.localScale().x, 2.f - 0.01f);  // the swing back is as small as the elasticity
    runFor(0.1f);
    EXPECT_EQ(t.localScale(), glm::vec3(2.f));
}

TEST_F(Tweens, ValueTweensDriveSettersOfEveryKind) {
    float f = 0.f;
    glm::vec2 v2{0.f};
    glm::vec3 v3{0.f};
    glm::vec4 colour{1.f};
    // This form takes its start from the first argument and not from the variable, which is 0
    // here. The colour tween below reads its start through a getter instead.
    tween::to(2.f, 4.f, 0.2f, [&](float v) { f = v; });
    tween::to(glm::vec2(0.f), glm::vec2(1.f, 2.f), 0.2f, [&](glm::vec2 v) { v2 = v; });
    tween::to(glm::vec3(1.f), glm::vec3(0.f), 0.2f, [&](glm::vec3 v) { v3 = v; });
    tween::to([&] { return colour; }, [&](glm::vec4 v) { colour = v; }, glm::vec4(0.5f, 0.5f, 0.5f, 0.f),
              0.2f);
    runFor(0.25f);
    EXPECT_EQ(f, 4.f);
    EXPECT_EQ(v2, glm::vec2(1.f, 2.f));
    EXPECT_EQ(v3, glm::vec3(0.f));
    EXPECT_EQ(colour, glm::vec4(0.5f, 0.5f, 0.5f, 0.f));
}

TEST_F(Tweens, ZeroDurationTakesEffectInTheSameFrame) {
    float alpha = 1.f;
    int completions = 0;
    tween::to(1.f, 0.f, 0.f, [&](float v) { alpha = v; }).onComplete([&] { ++completions; });
    run.step();
    EXPECT_EQ(alpha, 0.f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, TweenStartedFromACompletionCallbackRunsOnTheFollowingFrames) {
    std::vector<float> seen;
    tween::moveX(object.transform(), 1.f, 0.1f).onComplete([&] {
        // Starts a tween while another one is completing, so adding to the running set from inside
        // a callback has to work. The two need about 0.2 s together, well within the 0.5 s run.
        tween::moveX(object.transform(), 0.f, 0.1f).onComplete([&] { seen.push_back(x()); });
    });
    runFor(0.5f);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], 0.f);
}

TEST_F(Tweens, TweensSurviveASceneLoadButNotTheirTargets) {
    run.registerScene("Other", 1, [](Scene&) {});
    GameObject& kept = createGameObject("Kept");
    dontDestroyOnLoad(kept);
    Tween onKept = tween::moveX(kept.transform(), 10.f, 1.f);
    Tween onLost = tween::moveX(object.transform(), 10.f, 1.f);
    run.loadScene("Other");
    // Half of the 1 s duration, so neither tween could have finished by itself; the difference
    // comes from the scene load destroying one target.
    runFor(0.5f);
    EXPECT_TRUE(onKept.isActive());
    EXPECT_FALSE(onLost.isActive());
}

}  // namespace
}  // namespace rg
