// The scenery streaming past the train: the first slice at the start point, the next one when the
// train leaves a slice's middle, back to the pool at its end; turned slices; a pool with none free.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MissionFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "game/mission/SceneryManager.h"
#include "game/mission/TriggerThrower.h"

namespace rg {
namespace {

using testing::MissionLayout;
using SceneryTest = testing::MissionTest;

// Plays the mission scene with a small pool of scenery slices and judges the streaming by which of
// them are active. A slice moves at the speed the layout gives; when the train leaves one of its
// triggers, a TriggerThrower reports it and the manager either activates another slice or
// deactivates the one that has passed. Some tests let time carry the slices past the train, while
// others call the triggers or the manager directly to reach cases that movement would not. play()
// has to come first, as it builds the pool and places the first slice.
int activeSlices(const SceneryManager& scenery) {
    return static_cast<int>(std::count_if(scenery.allMySlices.begin(), scenery.allMySlices.end(),
                                          [](const Ref<GameObject>& s) { return s && s->activeSelf(); }));
}

// Goes by pool order, not by the order of placement, so with two slices active it need not return
// the older one. It returns null when none is active; the callers that dereference it rely on
// play() having placed a slice.
GameObject* firstActive(const SceneryManager& scenery) {
    for (const Ref<GameObject>& s : scenery.allMySlices)
        if (s && s->activeSelf()) return s.get();
    return nullptr;
}

TEST_F(SceneryTest, TheFirstSliceGoesToTheStartPointAtItsOwnHeight) {
    play();
    SceneryManager& scenery = get<SceneryManager>("Scenery");
    ASSERT_EQ(activeSlices(scenery), 1);
    GameObject& slice = *firstActive(scenery);
    const glm::vec3 start = object("Level 0/_Scenery_Start_Position").transform().position();
    // Takes the pool index from the last character of the name, which works only for pools of up
    // to ten. "Slice 2", for example, is expected to keep its own y of -2 and take just x and z
    // from the start point.
    const int index = slice.name().back() - '0';
    EXPECT_EQ(slice.transform().position(), glm::vec3(start.x, -1.0f * index, start.z));
}

TEST_F(SceneryTest, PassingASlicesMiddleBringsTheNextAndPassingItsEndPoolsIt) {
    // From z = 240 at 60 a second the first slice's middle trigger leaves the train after about
    // 4.25 s and its end trigger after about 5.2 s.
    play(MissionLayout().withSliceSpeed(60));
    SceneryManager& scenery = get<SceneryManager>("Scenery");
    // Held from the start, because once a second slice is active firstActive() could return
    // either.
    GameObject& first = *firstActive(scenery);
    // The samples fall between the two events: 4.0 s is before the middle trigger leaves, 4.5 s is
    // after it, and 5.5 s is after the end trigger has left as well.
    runner->advanceSeconds(4.0);
    EXPECT_EQ(activeSlices(scenery), 1);
    runner->advanceSeconds(0.5);
    EXPECT_EQ(activeSlices(scenery), 2);
    runner->advanceSeconds(1.0);
    EXPECT_EQ(activeSlices(scenery), 1);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(scenery.describe().find(first.name()), std::string::npos);
}

TEST_F(SceneryTest, WithoutSpeedTheScenerySitsStillAndNothingFires) {
    play(MissionLayout().withSliceSpeed(0));
    SceneryManager& scenery = get<SceneryManager>("Scenery");
    GameObject& slice = *firstActive(scenery);
    const glm::vec3 at = slice.transform().position();
    runner->advanceSeconds(10);
    EXPECT_EQ(slice.transform().position(), at);
    EXPECT_EQ(activeSlices(scenery), 1);
}

TEST_F(SceneryTest, OnlyTheTrainLeavingATriggerCounts) {
    MissionLayout layout;
    layout.extra = [](Scene&) {
        GameObject& rock = createGameObject("Rock");
        // Any tag other than the train's would do; the exits are called by hand below, so where
        // the rock stands does not matter.
        rock.setTag("Dino");
        rock.addComponent<BoxCollider>();
    };
    play(std::move(layout));
    SceneryManager& scenery = get<SceneryManager>("Scenery");
    GameObject& slice = *firstActive(scenery);
    for (const char* trigger : {"Mid", "Exit"})
        slice.find(trigger)->getComponent<TriggerThrower>()->onTriggerExit(get<BoxCollider>("Rock"));
    EXPECT_EQ(activeSlices(scenery), 1);
    EXPECT_TRUE(slice.activeSelf());
    // Here the collider is the train's own, so it is the kind of trigger, not the visitor, that
    // makes the report come to nothing.
    slice.find("Enter")->getComponent<TriggerThrower>()->onTriggerExit(get<BoxCollider>("Train/Body"));
    EXPECT_EQ(activeSlices(scenery), 1) << "the entry trigger reports nothing";
}

TEST_F(SceneryTest, ATurnedSliceSlidesAlongItsOwnAxes) {
    play(MissionLayout().withSliceSpeed(10));
    GameObject& slice = *firstActive(get<SceneryManager>("Scenery"));
    slice.transform().setEulerAngles(glm::vec3(0, 90, 0));
    const glm::vec3 from = slice.transform().position();
    const glm::vec3 right = slice.transform().right();
    runner->advanceSeconds(1.0);
    const glm::vec3 moved = slice.transform().position() - from;
    // The world's backward vector for this slice is -right in its own axes: it slides along its right.
    EXPECT_NEAR(glm::distance(moved, -right * 10.0f), 0.0f, 0.3f);
    EXPECT_GT(std::abs(moved.z), 9.0f) << "not back along its own forward, which points along x";
}

TEST_F(SceneryTest, APoolWithNoSliceFreeSkipsThePlacementAndSaysSoOnce) {
    play(MissionLayout().withSlices(2));
    SceneryManager& scenery = get<SceneryManager>("Scenery");
    // Starts after play(), so only messages from the placements below are counted.
    log::LogCapture log;
    // Takes the second and last slice. The next call and the middle exit after it both find the
    // pool empty, yet a single line may be logged for the two of them.
    scenery.InstantiateNewSlice();
    EXPECT_EQ(activeSlices(scenery), 2);
    scenery.InstantiateNewSlice();
    scenery.SliceIsExiting(SliceType::Mid, firstActive(scenery));
    EXPECT_EQ(activeSlices(scenery), 2);
    const auto lines = log.lines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.find("slices are in use") != std::string::npos; }),
        1);
    // An end report without a slice has nothing to pool; it must be logged and not dereferenced.
    scenery.SliceIsExiting(SliceType::Exit, nullptr);
    EXPECT_TRUE(log.contains("\"go\""));
}

}  // namespace
}  // namespace rg
