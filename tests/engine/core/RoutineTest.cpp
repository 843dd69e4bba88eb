// Routines and delayed calls: game and real time under time scales, sub-routines, stopping.
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Time.h"

namespace rg {
namespace {

// A bare component to own routines.
class Owner : public Component {};

class Routines : public ::testing::Test {
  protected:
    // The owner can be created here because run is declared before it, and members are built in
    // that order. The reference needs the engine to exist already.
    Routines() : owner(createGameObject("Owner").addComponent<Owner>()) {}
    HeadlessRunner run;
    Owner& owner;
};

// Writes through the caller's flag after the wait, so the flag must outlive the routine.
Routine waitThenMark(bool& done, float gameSeconds) {
    co_await seconds(gameSeconds);
    done = true;
}

TEST_F(Routines, GameTimeWaitsFollowTheTimeScale) {
    struct Case {
        float scale;
        double realSecondsNeeded;
    };
    // One game second takes 1 / scale real seconds, so 1000 at scale 0.001. The test looks at 95%
    // of that time and again at 105%, which leaves room for rounding to whole frames.
    for (Case c : {Case{1, 1}, Case{0.01f, 100}, Case{0.001f, 1000}}) {
        Time::setTimeScale(c.scale);
        bool done = false;
        owner.startRoutine(waitThenMark(done, 1.0f));
        run.advanceSeconds(c.realSecondsNeeded * 0.95, TimeBase::Real);
        EXPECT_FALSE(done) << "scale " << c.scale;
        run.advanceSeconds(c.realSecondsNeeded * 0.1, TimeBase::Real);
        EXPECT_TRUE(done) << "scale " << c.scale;
    }
}

TEST_F(Routines, RealSecondsIgnoreTheTimeScale) {
    Time::setTimeScale(0.001f);
    bool done = false;
    owner.startRoutine([](bool& flag) -> Routine {
        co_await realSeconds(0.5f);
        flag = true;
    }(done));
    // Half a second is 30 frames at 60 a second. The checks come after 29 and 31, so rounding at
    // the boundary cannot decide the result.
    run.step(29);
    EXPECT_FALSE(done);
    run.step(2);
    EXPECT_TRUE(done);
}

TEST_F(Routines, RunsToFirstWaitAtOnceAndEachWaitLastsAtLeastAFrame) {
    std::vector<std::uint64_t> frames;
    owner.startRoutine([](std::vector<std::uint64_t>& f) -> Routine {
        f.push_back(Time::frameCount());
        co_await seconds(0);
        f.push_back(Time::frameCount());
        co_await nextFrame();
        f.push_back(Time::frameCount());
        co_await until([] { return true; });  // already true: no wait
        f.push_back(Time::frameCount());
    }(frames));
    run.step(3);
    // The first entry is written inside startRoutine, at frame 0. The zero-second wait still costs
    // a frame, nextFrame costs another, and the true predicate costs none, hence 2 twice.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{0, 1, 2, 2}));
}

TEST_F(Routines, AwaitingASubRoutineContinuesWhenItEnds) {
    std::vector<std::string> steps;
    auto child = [](std::vector<std::string>& s) -> Routine {
        s.push_back("child starts");
        co_await seconds(0.5f);
        s.push_back("child ends");
    };
    // Captures child by reference, which works because both lambdas live until the test ends.
    auto parent = [&](std::vector<std::string>& s) -> Routine {
        s.push_back("parent starts");
        co_await child(s);
        s.push_back("parent resumes at " + std::to_string(Time::frameCount()));
    };
    RoutineHandle h = owner.startRoutine(parent(steps));
    // startRoutine runs through the nested call as well, up to the first real wait inside the
    // child.
    EXPECT_EQ(steps, (std::vector<std::string>{"parent starts", "child starts"}));
    run.advanceSeconds(0.6);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[2], "child ends");
    // 0.5 s is 30 frames, so the parent goes on in the same frame in which the child ends, without
    // losing one.
    EXPECT_EQ(steps[3], "parent resumes at 30");
    EXPECT_FALSE(owner.isRunning(h));
}

TEST_F(Routines, WaitingOnAHandleAndOnAPredicate) {
    bool gate = false;
    RoutineHandle slow = owner.startRoutine(waitThenMark(gate, 0.25f));
    bool afterSlow = false;
    bool afterGate = false;
    owner.startRoutine([](RoutineHandle h, bool& flag) -> Routine {
        co_await h;
        flag = true;
    }(slow, afterSlow));
    owner.startRoutine([](bool& g, bool& flag) -> Routine {
        co_await until([&g] { return g; });
        flag = true;
    }(gate, afterGate));
    // The slow routine ends at 0.25 s, between the checks at 0.2 s and 0.3 s. One waiter watches
    // its handle and the other the flag it sets.
    run.advanceSeconds(0.2);
    EXPECT_FALSE(afterSlow || afterGate);
    run.advanceSeconds(0.1);
    EXPECT_TRUE(afterSlow);
    EXPECT_TRUE(afterGate);
}

TEST_F(Routines, StopEndsARoutineAndItsSubRoutines) {
    bool childDone = false;
    bool parentDone = false;
    RoutineHandle h = owner.startRoutine([](bool& c, bool& p) -> Routine {
        co_await waitThenMark(c, 0.1f);
        p = true;
    }(childDone, parentDone));
    // Only the parent's handle is given, but the child it waits for must end too, or childDone
    // would be set after 0.1 s.
    owner.stopRoutine(h);
    run.advanceSeconds(0.5);
    EXPECT_FALSE(childDone);
    EXPECT_FALSE(parentDone);
    // Stopped routines leave the scheduler altogether and do not linger as finished entries.
    EXPECT_EQ(run.engine().scheduler().routineCount(), 0u);
}

TEST_F(Routines, RoutineThatStopsItselfRunsOnlyToItsNextWait) {
    int passes = 0;
    owner.startRoutine([](Owner& o, int& n) -> Routine {
        while (true) {
            ++n;
            // The stop does not cut the routine off in mid-statement. It runs on to the co_await
            // and is not resumed, so n stays at 1.
            o.stopAllRoutines();
            co_await nextFrame();
        }
    }(owner, passes));
    run.step(3);
    EXPECT_EQ(passes, 1);
}

TEST_F(Routines, DeactivationStopsRoutinesButNotDelayedCalls) {
    bool routineDone = false;
    bool callDone = false;
    owner.startRoutine(waitThenMark(routineDone, 0.1f));
    owner.invoke([&] { callDone = true; }, 0.1f);
    // Both the routine and the call were due at 0.1 s. Deactivation ends the first for good and
    // leaves the second running.
    owner.gameObject().setActive(false);
    run.advanceSeconds(0.2);
    EXPECT_FALSE(routineDone);
    EXPECT_TRUE(callDone);
    EXPECT_FALSE(owner.startRoutine(waitThenMark(routineDone, 0)));  // refused while inactive
}

TEST_F(Routines, DestroyEndsRoutinesAndCancelsDelayedCalls) {
    bool routineDone = false;
    bool callDone = false;
    owner.startRoutine(waitThenMark(routineDone, 0.1f));
    owner.invoke([&] { callDone = true; }, 0.1f);
    // Takes effect at the end of the first frame, well before the 0.1 s at which either would have
    // fired.
    destroy(owner.gameObject());
    run.advanceSeconds(0.2);
    EXPECT_FALSE(routineDone);
    EXPECT_FALSE(callDone);
}

TEST_F(Routines, DelayedCallsRunInGameTimeAndCanBeCancelled) {
    Time::setTimeScale(0.01f);
    std::vector<int> calls;
    owner.invoke([&] { calls.push_back(1); }, 0.05f);
    InvokeHandle cancelled = owner.invoke([&] { calls.push_back(2); }, 0.05f);
    // A zero delay does not call at once; it runs in the next frame, ahead of the earlier requests
    // that are due later.
    owner.invoke([&] { calls.push_back(3); }, 0.0f);
    owner.cancelInvoke(cancelled);
    // At scale 0.01 one frame is about 0.00017 game seconds, far short of 0.05, so only the
    // zero-delay call is due.
    run.step();
    EXPECT_EQ(calls, (std::vector<int>{3}));
    run.advanceSeconds(0.05);
    EXPECT_EQ(calls, (std::vector<int>{3, 1}));
}

TEST_F(Routines, ExceptionInsideARoutineEndsOnlyThatRoutine) {
    bool other = false;
    owner.startRoutine([]() -> Routine {
        // Waits first, so the exception is thrown while the engine resumes the routine in a frame
        // and not inside startRoutine.
        co_await nextFrame();
        throw std::runtime_error("broken routine");
    }());
    owner.startRoutine(waitThenMark(other, 0.1f));
    EXPECT_NO_THROW(run.advanceSeconds(0.2));
    EXPECT_TRUE(other);
}

}  // namespace
}  // namespace rg
