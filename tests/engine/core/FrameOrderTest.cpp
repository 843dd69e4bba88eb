// The frame's phases and the engine systems in them: where each system lands, that the install
// order never changes the frame, and how systems and hooks come and go.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Probe.h"

namespace rg {
namespace {

using test::Journal;

struct PhaseName {
    FramePhase phase;
    const char* name;
};
constexpr PhaseName kPhases[] = {
    {FramePhase::Input, "Input"},
    {FramePhase::UiRouting, "UiRouting"},
    {FramePhase::ScriptedInput, "ScriptedInput"},
    {FramePhase::Start, "Start"},
    {FramePhase::FixedStep, "FixedStep"},
    {FramePhase::Update, "Update"},
    {FramePhase::Routines, "Routines"},
    {FramePhase::LateUpdate, "LateUpdate"},
    {FramePhase::Animation, "Animation"},
    {FramePhase::Tweens, "Tweens"},
    {FramePhase::Audio, "Audio"},
    {FramePhase::Render, "Render"},
    {FramePhase::Destruction, "Destruction"},
    {FramePhase::SceneLoad, "SceneLoad"},
};

// Every engine system and the phase it must run in, in the order they run.
struct SystemCase {
    FrameSystem system;
    const char* name;
    FramePhase phase;
};
constexpr SystemCase kSystems[] = {
    {FrameSystem::Input, "input", FramePhase::Input},
    {FrameSystem::InputRecord, "input record", FramePhase::Input},
    {FrameSystem::UiRouting, "ui routing", FramePhase::UiRouting},
    {FrameSystem::BackKey, "back key", FramePhase::UiRouting},
    {FrameSystem::InputScript, "input script", FramePhase::ScriptedInput},
    {FrameSystem::Navigation, "navigation", FramePhase::FixedStep},
    {FrameSystem::Physics, "physics", FramePhase::FixedStep},
    {FrameSystem::Animation, "animation", FramePhase::Animation},
    {FrameSystem::Tweens, "tweens", FramePhase::Tweens},
    {FrameSystem::Audio, "audio", FramePhase::Audio},
    {FrameSystem::Render, "render", FramePhase::Render},
};

// One frame with a journalling hook in every phase and the given systems installed in the given
// order (hooks first, so a system running before them shows it is not install order at work).
Journal frameWith(const std::vector<SystemCase>& installOrder) {
    Journal journal;
    HeadlessRunner run;
    Time::setFixedDeltaTime(HeadlessRunner::frameSeconds);  // one fixed step per frame
    for (const PhaseName& p : kPhases) {
        run.engine().addPhaseHook(p.phase,
                                  [&journal, name = std::string(p.name)] { journal.push_back(name); });
    }
    for (const SystemCase& s : installOrder) {
        run.engine().addSystem(s.system, [&journal, name = std::string(s.name)] { journal.push_back(name); });
    }
    run.step();
    return journal;
}

TEST(FrameOrder, EachSystemRunsInItsPhaseBeforeThePhasesPlainHooks) {
    Journal expected;
    for (const PhaseName& p : kPhases) {
        for (const SystemCase& s : kSystems) {
            if (s.phase == p.phase) expected.push_back(s.name);
        }
        expected.push_back(p.name);
    }
    EXPECT_EQ(frameWith({std::begin(kSystems), std::end(kSystems)}), expected);
    for (const SystemCase& s : kSystems) EXPECT_EQ(phaseOf(s.system), s.phase) << s.name;
}

TEST(FrameOrder, InstallingSystemsInAnotherOrderGivesTheSameFrame) {
    std::vector<SystemCase> order(std::begin(kSystems), std::end(kSystems));
    const Journal forward = frameWith(order);
    std::reverse(order.begin(), order.end());
    EXPECT_EQ(frameWith(order), forward);
    std::rotate(order.begin(), order.begin() + 3, order.end());
    EXPECT_EQ(frameWith(order), forward);
}

TEST(FrameOrder, FixedStepSystemsFollowFixedUpdateInEveryStep) {
    Journal journal;
    HeadlessRunner run;
    Time::setFixedDeltaTime(HeadlessRunner::frameSeconds / 3);
    createGameObject("Body").addComponent<test::Probe>(journal);
    run.engine().addSystem(FrameSystem::Physics, [&journal] { journal.push_back("physics"); });
    run.step();
    journal.clear();
    run.step();
    EXPECT_EQ(journal, (Journal{"Body:fixedUpdate", "physics", "Body:fixedUpdate", "physics",
                                "Body:fixedUpdate", "physics", "Body:update", "Body:lateUpdate"}));
}

TEST(FrameOrder, AddingASystemAgainReplacesItAndRemovingStopsIt) {
    Journal journal;
    HeadlessRunner run;
    Engine& engine = run.engine();
    engine.addSystem(FrameSystem::Tweens, [&journal] { journal.push_back("first"); });
    const PhaseHookHandle second =
        engine.addSystem(FrameSystem::Tweens, [&journal] { journal.push_back("second"); });
    run.step();
    EXPECT_EQ(journal, (Journal{"second"}));
    EXPECT_TRUE(engine.hasSystem(FrameSystem::Tweens));

    engine.removePhaseHook(second);
    run.step();
    EXPECT_EQ(journal, (Journal{"second"}));
    EXPECT_FALSE(engine.hasSystem(FrameSystem::Tweens));
    engine.removePhaseHook(second);  // twice, or an empty handle: nothing happens
    engine.removePhaseHook({});
}

TEST(FrameOrder, AHookAddedWhileItsPhaseRunsWaitsForTheNextRunAndAHookMayRemoveItself) {
    Journal journal;
    HeadlessRunner run;
    Engine& engine = run.engine();
    PhaseHookHandle self;
    self = engine.addPhaseHook(FramePhase::Update, [&] {
        journal.push_back("once");
        engine.removePhaseHook(self);  // its own function stays whole until the phase ends
        engine.addPhaseHook(FramePhase::Update, [&journal] { journal.push_back("update"); });
        engine.addPhaseHook(FramePhase::Render, [&journal] { journal.push_back("render"); });
    });
    run.step();
    EXPECT_EQ(journal, (Journal{"once", "render"}));
    journal.clear();
    run.step();
    EXPECT_EQ(journal, (Journal{"update", "render"}));
}

}  // namespace
}  // namespace rg
