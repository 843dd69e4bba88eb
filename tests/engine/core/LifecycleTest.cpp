// Hook order of components across a scene, activation, disabling and destruction, and the frame.
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Probe.h"

namespace rg {
namespace {

using test::entriesOf;
using test::Journal;
using test::Probe;

// Looks up another object by name in awake: only works if awake waits for the whole scene.
class FindsPartner : public Component {
  public:
    explicit FindsPartner(std::string partner) : partner_(std::move(partner)) {}
    void awake() override { found = GameObject::findByName(partner_) != nullptr; }
    bool found = false;

  private:
    std::string partner_;
};

// Gives each test a running engine with an empty scene loaded, so objects made in a test body are
// created at run time and not by a scene builder. Tests then step frames by hand and compare the
// journal with the exact hook order.
class Lifecycle : public ::testing::Test {
  protected:
    void SetUp() override {
        // The runner is a member, so it already exists when the step is set here. With step and
        // frame equal, a journal holds one fixedUpdate for each stepped frame.
        Time::setFixedDeltaTime(HeadlessRunner::frameSeconds);  // exactly one fixed step per frame
        run.registerScene("Empty", 0, [](Scene&) {});
        run.loadScene("Empty");
    }
    Journal journal;  // outlives the runner, whose teardown still reports onDisable/onDestroy
    HeadlessRunner run;
};

TEST_F(Lifecycle, SceneObjectsAwakeTogetherThenStartBeforeTheirFirstUpdate) {
    FindsPartner* finder = nullptr;
    run.registerScene("Level", 1, [&](Scene& s) {
        GameObject& a = s.createGameObject("A");
        a.addComponent<Probe>(journal);
        // Added before B exists, so an awake run straight from addComponent would leave found at
        // false.
        finder = &a.addComponent<FindsPartner>("B");
        s.createGameObject("B").addComponent<Probe>(journal);
    });
    run.loadScene("Level");
    EXPECT_TRUE(finder->found) << "awake ran before B existed";
    // Awake and onEnable come as a pair for each object, in creation order. It is not one pass of
    // all awakes followed by one of all enables.
    EXPECT_EQ(journal, (Journal{"A:awake", "A:onEnable", "B:awake", "B:onEnable"}));

    journal.clear();
    run.step();
    // Each hook runs across all objects before the next hook begins, and both starts come before
    // the first fixedUpdate.
    EXPECT_EQ(journal, (Journal{"A:start", "B:start", "A:fixedUpdate", "B:fixedUpdate", "A:update",
                                "B:update", "A:lateUpdate", "B:lateUpdate"}));
}

// Outside a scene builder there is nothing to wait for: awake and onEnable run inside
// addComponent, and only start is left for the next frame.
TEST_F(Lifecycle, ComponentAddedAtRunTimeAwakesAtOnceAndStartsNextFrame) {
    GameObject& o = createGameObject("Late");
    o.addComponent<Probe>(journal);
    EXPECT_EQ(journal, (Journal{"Late:awake", "Late:onEnable"}));
    run.step();
    // Index 2 follows awake and onEnable. A missing start makes at() throw, which fails the test
    // instead of reading past the end.
    EXPECT_EQ(journal.at(2), "Late:start");
}

TEST_F(Lifecycle, ComponentOnInactiveObjectAwakesOnFirstActivationOnly) {
    GameObject& holder = createGameObject("Holder");
    // The parent is inactive before the child exists, so the child's component never sees an
    // active moment before the first step.
    holder.setActive(false);
    GameObject& child = createGameObject("Child", &holder.transform());
    child.addComponent<Probe>(journal);
    run.step();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag stays true. It is inactive only through its parent, so activating the
    // parent is enough to wake it.
    EXPECT_TRUE(child.activeSelf());

    holder.setActive(true);
    run.step();
    // Toggled between frames, so the journal gains just onDisable and onEnable. A second awake or
    // start would show up as an extra entry.
    holder.setActive(false);
    holder.setActive(true);
    EXPECT_EQ(entriesOf(journal, "Child"), (Journal{"awake", "onEnable", "start", "fixedUpdate", "update",
                                                    "lateUpdate", "onDisable", "onEnable"}));
}

TEST_F(Lifecycle, DisabledComponentAwakesButWaitsForEnableBeforeStartAndUpdates) {
    GameObject& o = createGameObject("Quiet");
    // Inactive while the component is added. Otherwise addComponent would run awake and onEnable
    // before setEnabled(false) could hold the enable back.
    o.setActive(false);
    Probe& probe = o.addComponent<Probe>(journal);
    probe.setEnabled(false);
    o.setActive(true);
    run.step(2);
    // Activating the object is enough for awake, even with the component disabled. Two whole
    // frames then add nothing.
    EXPECT_EQ(entriesOf(journal, "Quiet"), (Journal{"awake"}));

    probe.setEnabled(true);
    run.step();
    EXPECT_EQ(entriesOf(journal, "Quiet"),
              (Journal{"awake", "onEnable", "start", "fixedUpdate", "update", "lateUpdate"}));
}

TEST_F(Lifecycle, DestroyDisablesThenDestroysTheWholeSubtreeAtFrameEnd) {
    GameObject& parent = createGameObject("Parent");
    parent.addComponent<Probe>(journal);
    createGameObject("Kid", &parent.transform()).addComponent<Probe>(journal);
    run.step();
    journal.clear();

    // The request comes in the middle of the frame, from the very object being destroyed. The
    // parent reference stays valid because destruction waits for the frame's end.
    parent.getComponent<Probe>()->onUpdate = [&] { destroy(parent); };
    run.step();
    // Both objects still finish their update and lateUpdate. Teardown then goes through the
    // subtree twice, parent first: every onDisable comes before the first onDestroy.
    EXPECT_EQ(journal, (Journal{"Parent:fixedUpdate", "Kid:fixedUpdate", "Parent:update", "Kid:update",
                                "Parent:lateUpdate", "Kid:lateUpdate", "Parent:onDisable", "Kid:onDisable",
                                "Parent:onDestroy", "Kid:onDestroy"}));
    journal.clear();
    run.step();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(run.find("Parent"), nullptr);
}

// The teardown hooks belong to components that have had awake. One that never woke gets neither
// onDisable nor onDestroy.
TEST_F(Lifecycle, NeverActivatedObjectIsDestroyedWithoutAnyHook) {
    GameObject& o = createGameObject("Dormant");
    o.setActive(false);
    o.addComponent<Probe>(journal);
    destroy(o);
    run.step();
    EXPECT_TRUE(journal.empty());
}

TEST_F(Lifecycle, ApplicationPauseReachesAwakeComponentsOfActiveObjects) {
    createGameObject("On").addComponent<Probe>(journal);
    GameObject& off = createGameObject("Off");
    off.setActive(false);
    off.addComponent<Probe>(journal);
    // Drops the awake and onEnable of "On", leaving only what the broadcasts write.
    journal.clear();
    // No frame has been stepped, so "On" has not started yet. Having had awake is enough to
    // receive the pause.
    run.engine().broadcastApplicationPause(true);
    run.engine().broadcastApplicationPause(false);
    EXPECT_EQ(journal, (Journal{"On:pause", "On:resume"}));
}

// A component that throws from update must not stop the others.
class Faulty : public Component {
  public:
    void update() override { throw std::runtime_error("bad data"); }
};

TEST_F(Lifecycle, ExceptionInAHookIsContainedToThatComponent) {
    // Created before "Fine" and so updated before it: the throw comes first, and "Fine" must still
    // get its turn in both frames.
    createGameObject("Broken").addComponent<Faulty>();
    createGameObject("Fine").addComponent<Probe>(journal);
    EXPECT_NO_THROW(run.step(2));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Fine:update"), 2);
}

// The frame order, observed through the phase hooks, a routine and the per-frame hooks.
class Sequencer : public Component {
  public:
    explicit Sequencer(Journal& j) : journal(j) {}
    void start() override {
        // The journal is passed as a parameter, not captured. A coroutine keeps its parameters,
        // while captures would live in the lambda object, which is gone once start returns.
        startRoutine([](Journal& j) -> Routine {
            while (true) {
                co_await nextFrame();
                j.push_back("routine");
            }
        }(journal));
    }
    void fixedUpdate() override { journal.push_back("fixedUpdate"); }
    void update() override { journal.push_back("update"); }
    void lateUpdate() override { journal.push_back("lateUpdate"); }
    void onDestroy() override { journal.push_back("destroyed"); }
    Journal& journal;
};

TEST_F(Lifecycle, FrameRunsItsPhasesInTheDocumentedOrder) {
    Engine& e = run.engine();
    // A hook runs after its phase's own work, which is why "fixedStep" follows "fixedUpdate" in
    // the expected journal. The lateUpdate pass has no label here and shows up between the
    // routines and the tweens.
    for (auto [phase, label] :
         {std::pair{FramePhase::Input, "input"}, std::pair{FramePhase::FixedStep, "fixedStep"},
          std::pair{FramePhase::Update, "afterUpdate"}, std::pair{FramePhase::Routines, "afterRoutines"},
          std::pair{FramePhase::Tweens, "tweens"}, std::pair{FramePhase::Audio, "audio"},
          std::pair{FramePhase::Render, "render"}, std::pair{FramePhase::Destruction, "afterDestruction"},
          std::pair{FramePhase::SceneLoad, "afterSceneLoad"}}) {
        // Each hook holds its own string, because the loop's label ends with the pass and the hook
        // runs later.
        e.addPhaseHook(phase, [this, label = std::string(label)] { journal.push_back(label); });
    }
    run.registerScene("Next", 1, [this](Scene&) { journal.push_back("sceneLoad"); });
    GameObject& o = createGameObject("S");
    o.addComponent<Sequencer>(journal);
    run.step();  // start, first routine wait
    journal.clear();

    // Both requests are made before the frame and carried out near its end, destruction first, so
    // "destroyed" must come before "sceneLoad".
    destroy(o);
    SceneManager::loadScene("Next");
    run.step();
    EXPECT_EQ(journal, (Journal{"input", "fixedUpdate", "fixedStep", "update", "afterUpdate", "routine",
                                "afterRoutines", "lateUpdate", "tweens", "audio", "render", "destroyed",
                                "afterDestruction", "sceneLoad", "afterSceneLoad"}));
}

TEST(FixedSteps, FollowGameTimeUnderEveryTimeScale) {
    struct Case {
        float scale;
        int frames;
        int expectedSteps;
    };
    // At 60 frames a second, 60 frames are one game second and give 50 steps of 0.02 s. At scale
    // 0.01, 600 frames are 0.1 game seconds and give 5 steps, so the small remainders must add up
    // across frames. Scale 0 gives none.
    for (Case c : {Case{1, 60, 50}, Case{0.5f, 60, 25}, Case{0.01f, 600, 5}, Case{0, 60, 0}}) {
        Journal journal;
        HeadlessRunner run;
        createGameObject("F").addComponent<Probe>(journal);
        Time::setTimeScale(c.scale);
        run.step(c.frames);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "F:fixedUpdate"), c.expectedSteps)
            << "scale " << c.scale;
        // Updates follow frames and not game time, so their count is the same at every scale, zero
        // included.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "F:update"), c.frames);
    }
}

TEST(FixedSteps, LongFrameCountsAtMostAThirdOfASecondAndBoundsItsSteps) {
    struct Case {
        float scale;
        long expectedSteps;
    };
    // The stall counts as 1/3 s. At scale 1 that holds 16 whole steps of 0.02 s (16.67 rounded
    // down). At scale 10 it is 3.33 game seconds, or 166 steps, so the engine's step limit
    // decides.
    for (Case c : {Case{1, 16}, Case{10, Engine::maxFixedSteps}}) {
        Journal journal;
        HeadlessRunner run;
        createGameObject("F").addComponent<Probe>(journal);
        Time::setTimeScale(c.scale);
        run.engine().frame(5.0f);  // a five-second stall
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "F:fixedUpdate"), c.expectedSteps)
            << "scale " << c.scale;
        // The cap applies to real time before scaling, so scale 10 gives 3.33 s here. The unscaled
        // time still reports the full five seconds.
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.scale / 3.0f);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 5.0f);
    }
}

}  // namespace
}  // namespace rg
