/*
 * Checks how a sequence lays tweens, gaps and callbacks on one timeline and plays them as a unit.
 * Each test chains its entries together, moves the fixture's clock with runFor and compares values
 * at chosen moments, so the expected numbers follow from the position on the timeline. Entries
 * have to be in place before the first frame runs, since a started sequence ignores later ones.
 * The lambdas capture test locals by reference, so those locals must outlive the frames being run.
 */
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace rg {
namespace {

using Sequences = testing::TweenFixture;

TEST_F(Sequences, AppendedTweensRunOneAfterAnotherEachFromWhereThePreviousEnded) {
    float value = 0.f;
    auto get = [&] { return value; };
    auto set = [&](float v) { value = v; };
    Sequence s = tween::sequence();
    s.append(tween::to(get, set, 10.f, 0.5f).setEase(Ease::Linear))
        .append(tween::to(get, set, 0.f, 0.5f).setEase(Ease::Linear));
    EXPECT_FLOAT_EQ(s.timelineLength(), 1.f);
    // A quarter second is halfway through the first half-second tween, so a linear run from 0 to
    // 10 stands at 5.
    runFor(0.25f);
    EXPECT_NEAR(value, 5.f, 1e-3f);
    runFor(0.5f);
    EXPECT_NEAR(value, 5.f, 1e-3f);  // the second tween started from 10, not from 0
    runFor(0.3f);
    EXPECT_EQ(value, 0.f);
    EXPECT_FALSE(s.isActive());
}

TEST_F(Sequences, InsertAtZeroOverlapsAndPrependIntervalDelaysEverything) {
    std::vector<std::string> log;
    float a = 0.f;
    float b = 0.f;
    Sequence s = tween::sequence();
    s.append(tween::to(0.f, 1.f, 1.f, [&](float v) { a = v; }).setEase(Ease::Linear))
        .insert(0.f, tween::to(0.f, 1.f, 0.5f, [&](float v) { b = v; }).setEase(Ease::Linear))
        .prependInterval(0.5f)
        .appendCallback([&] { log.push_back("end"); })
        .insertCallback(0.f, [&] { log.push_back("start"); });
    s.onComplete([&] { log.push_back("complete"); });
    // The prepended interval moves both tweens from 0 to 0.5, so the length is 0.5 + 1 = 1.5. The
    // "start" callback was inserted at 0 after that shift and therefore stays at 0.
    EXPECT_FLOAT_EQ(s.timelineLength(), 1.5f);
    runFor(0.25f);
    EXPECT_EQ(a, 0.f);
    EXPECT_EQ(b, 0.f);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    runFor(0.5f);  // 0.25 s into both tweens
    EXPECT_NEAR(a, 0.25f, 1e-3f);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    runFor(1.f);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end", "complete"}));
}

TEST_F(Sequences, ChildCompletionsFireOnceAsThePlayheadPassesThem) {
    int first = 0;
    int second = 0;
    Sequence s = tween::sequence();
    s.append(tween::moveX(object.transform(), 1.f, 0.2f).onComplete([&] {
         ++first;
     })).append(tween::moveX(object.transform(), 2.f, 0.2f).onComplete([&] { ++second; }));
    runFor(0.3f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    runFor(0.2f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(x(), 2.f);
}

TEST_F(Sequences, LoopAsAWholeWithCallbacksOnEveryPass) {
    int calls = 0;
    float value = 0.f;
    Sequence s = tween::sequence();
    s.append(tween::to(0.f, 1.f, 1.f, [&](float v) { value = v; }).setEase(Ease::Linear))
        .insertCallback(0.5f, [&] { ++calls; });
    s.setLoops(3, LoopType::Yoyo);
    // 1.25 s is a quarter into the second pass, so the value is 1 - 0.25 = 0.75. The callback at
    // 0.5 is crossed at 0.5, 1.5 and 2.5 s, which gives the counts 1, 2 and 3.
    runFor(1.25f);  // on the way back
    EXPECT_NEAR(value, 0.75f, 1e-3f);
    EXPECT_EQ(calls, 1);
    runFor(0.5f);
    EXPECT_NEAR(value, 0.25f, 1e-3f);
    EXPECT_EQ(calls, 2);  // crossed again going back
    runFor(1.5f);
    EXPECT_EQ(value, 1.f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(s.isActive());
}

TEST_F(Sequences, RestartLoopReplaysFromTheStart) {
    int calls = 0;
    Sequence s = tween::sequence();
    s.append(tween::moveX(object.transform(), 4.f, 1.f).setEase(Ease::Linear)).insertCallback(0.f, [&] {
        ++calls;
    });
    s.setLoops(2, LoopType::Restart);
    // Half a second into the second pass x has gone back to 0 and climbed to 4 * 0.5 = 2.
    runFor(1.5f);
    EXPECT_NEAR(x(), 2.f, 1e-3f);
    EXPECT_EQ(calls, 2);
}

TEST_F(Sequences, GlimmerColourThereAndBackWithAPunchAtTimeZero) {
    // A power-up glimmer: colour to gold and back to white while the scale punches once.
    glm::vec4 colour{1.f};
    auto get = [&] { return colour; };
    auto set = [&](glm::vec4 c) { colour = c; };
    const glm::vec4 gold{1.f, 0.8f, 0.2f, 1.f};
    // Must come before the chain, because the punch argument reads localScale() while the chain is
    // built: a punch of 1.002 on a scale of 1 peaks near 2, hence the bound of 1.9.
    object.transform().setLocalScale(glm::vec3(1.f));
    const float seconds = 1.f;
    tween::sequence()
        .append(tween::to(get, set, gold, seconds * 0.5f))
        .append(tween::to(get, set, glm::vec4(1.f), seconds * 0.5f))
        .insert(0.f, tween::punchScale(object.transform(), object.transform().localScale() * 1.002f, seconds,
                                       1, 0.01f));
    runFor(0.25f);
    EXPECT_GT(object.transform().localScale().x, 1.9f);
    runFor(0.25f);
    EXPECT_EQ(colour, gold);
    runFor(0.55f);
    EXPECT_EQ(colour, glm::vec4(1.f));
    EXPECT_EQ(object.transform().localScale(), glm::vec3(1.f));
}

TEST_F(Sequences, EntriesAddedAfterTheStartAreIgnored) {
    int late = 0;
    Sequence s = tween::sequence();
    s.append(tween::moveX(object.transform(), 1.f, 1.f));
    // One frame starts the sequence and fixes its length at 1 s. Had the 5 s interval been
    // accepted, it would still be active after 1.5 s.
    run.step();
    s.appendInterval(5.f).appendCallback([&] { ++late; });
    EXPECT_FLOAT_EQ(s.timelineLength(), 1.f);
    runFor(1.5f);
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ(late, 0);
}

TEST_F(Sequences, DestroyedTargetKillsTheSequence) {
    GameObject& doomed = createGameObject("Doomed");
    int calls = 0;
    Sequence s = tween::sequence();
    s.append(tween::moveX(doomed.transform(), 1.f, 1.f)).appendCallback([&] { ++calls; });
    runFor(0.2f);
    destroy(doomed);
    // Runs well past the 1 s mark where the callback sits, so a sequence that merely dropped its
    // dead tween would have counted a call.
    runFor(2.f);
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace rg
