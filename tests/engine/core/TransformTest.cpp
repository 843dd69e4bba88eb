// Transform: hierarchy poses, Euler angles, look rotations, the cached world matrix and move watches.
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"

namespace rg {
namespace {

void expectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " axis " << i;
}

// The order of the members matters: objects are created in the current engine, so the runner comes
// first, and the child needs its parent. The engine owns both objects; these are only references.
class Transforms : public ::testing::Test {
  protected:
    HeadlessRunner run;
    Transform& parent = createGameObject("Parent").transform();
    Transform& child = createGameObject("Child", &parent).transform();
};

TEST_F(Transforms, ChildFollowsParentMovesTurnsAndScalesAfterItsMatrixWasCached) {
    child.setLocalPosition({0, 0, 2});
    expectNear(child.position(), {0, 0, 2}, "before");  // caches the world matrix
    parent.setPosition({5, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    parent.setLocalScale({2, 2, 2});
    // The local offset (0,0,2) is doubled to (0,0,4), turned by the yaw to (4,0,0), then moved by
    // 5 to (9,0,0). A stale cached matrix would still give (0,0,2).
    expectNear(child.position(), {9, 0, 0}, "after");
    expectNear(child.forward(), {1, 0, 0}, "forward");
    expectNear(child.lossyScale(), {2, 2, 2}, "scale");
    expectNear(child.inverseTransformPoint(child.transformPoint({1, 2, 3})), {1, 2, 3}, "round trip");
}

TEST_F(Transforms, SetParentKeepsTheWorldPoseOrTheLocalPoseAsAsked) {
    parent.setPosition({10, 0, 0});
    Transform& other = createGameObject("Other").transform();
    other.setPosition({1, 2, 3});
    ASSERT_TRUE(other.setParent(&parent));
    expectNear(other.position(), {1, 2, 3}, "world kept");
    // The world position is kept, so the local one is worked out again: 1 - 10 = -9 along x.
    expectNear(other.localPosition(), {-9, 2, 3}, "local");
    // With false the local pose is kept instead, so the object jumps in the world from x = 1 to x
    // = -9.
    ASSERT_TRUE(other.setParent(nullptr, false));
    expectNear(other.position(), {-9, 2, 3}, "local kept");
    EXPECT_FALSE(parent.setParent(&child)) << "a parent cannot go under its own child";
    EXPECT_EQ(parent.parent(), nullptr);
}

TEST_F(Transforms, EulerAnglesRoundTripInZeroTo360) {
    // No pitch is 90, where yaw and roll turn about the same axis and the three angles cannot be
    // recovered. 350 stands for a pitch of -10.
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {350, 10, 0}, {0, 270, 15}, {80, 200, 300}};
    for (glm::vec3 degrees : cases) {
        child.setLocalEulerAngles(degrees);
        expectNear(child.localEulerAngles(), degrees, "euler");
    }
    child.setLocalEulerAngles({-30, -45, -10});
    expectNear(child.localEulerAngles(), {330, 315, 350}, "negative wraps");
}

TEST_F(Transforms, AxesAreLeftHandedYUpZForward) {
    parent.setEulerAngles({0, 90, 0});
    expectNear(parent.forward(), {1, 0, 0}, "yaw turns forward to the right");
    expectNear(parent.right(), {0, 0, -1}, "right");
    parent.setEulerAngles({90, 0, 0});
    expectNear(parent.forward(), {0, -1, 0}, "positive pitch looks down");
}

TEST_F(Transforms, LookAtPointsForwardAtTheTarget) {
    struct Case {
        glm::vec3 from, target;
    };
    // The second target is straight overhead, so the direction is parallel to the up axis and up
    // alone cannot fix the roll. The first gives the direction (0.6, 0, 0.8).
    for (Case c : {Case{{0, 0, 0}, {3, 0, 4}}, Case{{1, 1, 1}, {1, 5, 1}}, Case{{0, 2, 0}, {-2, 0, -2}}}) {
        parent.setPosition(c.from);
        parent.lookAt(c.target);
        expectNear(parent.forward(), glm::normalize(c.target - c.from), "forward");
    }
    const glm::quat before = parent.rotation();
    parent.lookAt(parent.position());  // no direction: unchanged
    EXPECT_EQ(parent.rotation(), before);
}

TEST_F(Transforms, FindAndSiblingOrder) {
    Transform& second = createGameObject("Second", &parent).transform();
    createGameObject("Leaf", &second);
    EXPECT_EQ(parent.find("Second/Leaf"), &second.child(0));
    EXPECT_EQ(parent.find("Second/Missing"), nullptr);
    // The trailing slash asks for a child with an empty name, which matches nothing; it does not
    // return Second itself.
    EXPECT_EQ(parent.find("Second/"), nullptr);
    second.setAsFirstSibling();
    EXPECT_EQ(&parent.child(0), &second);
    // Child was first, and moving Second ahead of it shifts it from 0 to 1.
    EXPECT_EQ(child.siblingIndex(), 1);
}

TEST_F(Transforms, AWatchSeesWhatMovedSinceItLastLookedParentsCarryingTheirChildren) {
    Transform& still = createGameObject("Still").transform();
    TransformWatch watch;
    // A watch compares one look with the next, so moved() answers for the time between the last
    // two. An object it had not met before reads as moved.
    watch.look(run.engine());
    EXPECT_TRUE(watch.moved(parent) && watch.moved(child) && watch.moved(still)) << "new reads as moved";

    watch.look(run.engine());
    EXPECT_FALSE(watch.moved(parent) || watch.moved(child) || watch.moved(still));

    // The child's matrix has not been read since it was made (it is still dirty): the parent's
    // move must reach it all the same.
    parent.setPosition({1, 0, 0});
    // Reparenting keeps the world pose by default, yet it still counts as a move.
    still.setParent(&child);
    watch.look(run.engine());
    EXPECT_TRUE(watch.moved(parent));
    EXPECT_TRUE(watch.moved(child)) << "carried by its parent";
    EXPECT_TRUE(watch.moved(still)) << "reparented";

    watch.look(run.engine());
    child.setLocalPosition({0, 1, 0});
    // Reading the position rebuilds the cached matrix, so the next change starts from a clean one.
    // Both the change before the read and the one after fall between the same two looks.
    child.position();  // clean again
    child.setLocalPosition({0, 2, 0});
    watch.look(run.engine());
    EXPECT_FALSE(watch.moved(parent)) << "a child's move leaves its parent be";
    EXPECT_TRUE(watch.moved(child));
    // It now hangs under child, so it is carried along.
    EXPECT_TRUE(watch.moved(still));
}

TEST_F(Transforms, WatchesLookIndependently) {
    TransformWatch physics, render;
    physics.look(run.engine());
    render.look(run.engine());
    // A second look, so parent no longer reads as new to physics and only the move below can make
    // it read as moved.
    physics.look(run.engine());
    parent.translate({0, 0, 1});
    render.look(run.engine());
    EXPECT_TRUE(render.moved(parent)) << "moved since render last looked";
    physics.look(run.engine());
    EXPECT_TRUE(physics.moved(parent)) << "render looking in between takes nothing from physics";
    // Nothing has moved since render's previous look, so the same move is not reported to it
    // twice.
    render.look(run.engine());
    EXPECT_FALSE(render.moved(parent));
}

}  // namespace
}  // namespace rg
