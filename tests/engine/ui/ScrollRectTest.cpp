/*
 * Drives a horizontal scroll view with simulated drags and checks where its content ends up during
 * the drag, after the release and at the edges. Each test first builds the scene with the movement
 * type it needs, then drags and steps frame by frame. The content's anchored x is the measure
 * throughout: 0 shows the left end and -2000 the right end, because 3000 of content slides under a
 * 1000-wide viewport.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/ScrollRect.h"

namespace rg {
namespace {

// A 1000-wide viewport over 3000-wide content whose left edge starts at the viewport's left edge.
class ScrollView : public UiSceneTest {
  protected:
    // Has to run before the other helpers, which look up objects of the loaded scene.
    void build(MovementType movement) {
        load([movement](Scene&) { addScrollView(createCanvas("Canvas")).movementType = movement; });
    }
    ScrollRect& scroll() { return get<ScrollRect>("Canvas/View"); }
    float contentX() { return rectTransformOf(object("Canvas/View/Content"))->anchoredPosition().x; }
    void drag(float dx, float seconds) {
        InputInjector::drag({960, 540}, {960 + dx, 540}, seconds);
        // Sixty frames per second, plus two so that the release is handled as well: a drag of 0.2
        // seconds runs 14 frames.
        run.step(static_cast<int>(seconds * 60.0f) + 2);
    }
};

TEST_F(ScrollView, DraggingMovesTheContentWithTheFinger) {
    build(MovementType::Elastic);
    // Without this the content would glide on after the release and the final position would
    // depend on its speed.
    scroll().inertia = false;
    InputInjector::drag({960, 540}, {560, 540}, 0.5f);
    // The drag lasts 30 frames, so 20 stop in the middle of it and 20 more carry it past the
    // release.
    run.step(20);
    EXPECT_TRUE(scroll().dragging());
    run.step(20);
    EXPECT_FALSE(scroll().dragging());
    // The first threshold's worth of movement only starts the drag.
    EXPECT_NEAR(contentX(), -400.0f + 10.0f, 15.0f);
}

TEST_F(ScrollView, AFlickKeepsGoingAndSlowsDown) {
    build(MovementType::Elastic);
    drag(-300.0f, 0.2f);
    const float released = scroll().velocity().x;
    // Leftward movement is negative. The loop below proves nothing unless the content is really
    // moving on release.
    ASSERT_LT(released, -200.0f);
    float previousSpeed = std::abs(released);
    float previousX = contentX();
    for (int frame = 0; frame < 30; ++frame) {
        run.step();
        const float speed = std::abs(scroll().velocity().x);
        EXPECT_LT(speed, previousSpeed);
        EXPECT_LT(contentX(), previousX);
        previousSpeed = speed;
        previousX = contentX();
    }
    run.step(600);
    // Compared exactly: the glide has to come to a full stop, not just become very slow.
    EXPECT_EQ(scroll().velocity().x, 0.0f);
}

TEST_F(ScrollView, WithoutInertiaTheContentStopsOnRelease) {
    build(MovementType::Elastic);
    scroll().inertia = false;
    drag(-300.0f, 0.2f);
    const float x = contentX();
    run.step(10);
    EXPECT_FLOAT_EQ(contentX(), x);
}

TEST_F(ScrollView, ContentPulledPastTheEdgeResistsAndSpringsBack) {
    build(MovementType::Elastic);
    drag(400.0f, 0.3f);  // pulling right: the content's left edge leaves the viewport's
    const float pulled = contentX();
    EXPECT_GT(pulled, 0.0f);
    EXPECT_LT(pulled, 390.0f);  // rubber-banding moved it less than the finger
    // Two seconds for the spring to bring the content back to the edge and settle.
    run.step(120);
    EXPECT_NEAR(contentX(), 0.0f, 0.5f);
    EXPECT_EQ(scroll().velocity().x, 0.0f);
}

TEST_F(ScrollView, ClampedContentStopsAtTheEdges) {
    build(MovementType::Clamped);
    drag(400.0f, 0.3f);
    EXPECT_NEAR(contentX(), 0.0f, 0.01f);
    // Twice the scroll range, so the content has to be held at 1000 - 3000 = -2000.
    drag(-4000.0f, 0.3f);
    run.step(120);
    EXPECT_NEAR(contentX(), -2000.0f, 0.01f);
}

TEST_F(ScrollView, NormalizedPositionMapsTheScrollRange) {
    build(MovementType::Elastic);
    EXPECT_NEAR(scroll().horizontalNormalizedPosition(), 0.0f, 1e-4f);
    scroll().setHorizontalNormalizedPosition(1.0f);
    EXPECT_NEAR(contentX(), -2000.0f, 0.01f);
    // The position is x = -2000 * value, so 0.25 gives -500, and reading it back inverts that.
    scroll().setHorizontalNormalizedPosition(0.25f);
    EXPECT_NEAR(contentX(), -500.0f, 0.01f);
    EXPECT_NEAR(scroll().horizontalNormalizedPosition(), 0.25f, 1e-4f);
}

TEST_F(ScrollView, AVerticalDragDoesNotMoveAHorizontalList) {
    build(MovementType::Elastic);
    // The finger moves straight up by 300. Neither axis of the content may follow.
    InputInjector::drag({960, 540}, {960, 240}, 0.2f);
    run.step(60);
    EXPECT_FLOAT_EQ(contentX(), 0.0f);
    EXPECT_FLOAT_EQ(rectTransformOf(object("Canvas/View/Content"))->anchoredPosition().y, 0.0f);
}

}  // namespace
}  // namespace rg
