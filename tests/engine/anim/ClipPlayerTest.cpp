/*
 * Plays a two-second clip of position and rotation keys on an object, frame by frame without a
 * window, and reads the object's local transform to see where the clip put it. The fixture's
 * player starts with a clip that plays once; nothing moves until play is called, and the end
 * signal is counted in `ends`. The key lookup itself is also checked on a bare clip, without a
 * player.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"

namespace rg {
namespace {

// Slides 10 along X in the first second (linear), then climbs 10 in the next (easing in), and
// turns to face +X over the first second.
std::shared_ptr<const TransformClip> slideAndClimb() {
    // A key's easing shapes the stretch that leads up to it, so InQuad on the third key bends the
    // climb and leaves the slide before it linear.
    return std::make_shared<TransformClip>(
        std::vector<PositionKey>{{0.0f, {0, 0, 0}}, {1.0f, {10, 0, 0}}, {2.0f, {10, 10, 0}, Ease::InQuad}},
        std::vector<RotationKey>{{0.0f, Transform::euler({0, 0, 0})}, {1.0f, Transform::euler({0, 90, 0})}});
}

class ClipPlayerFixture : public ::testing::Test {
  protected:
    void runFor(float seconds) {
        run.step(static_cast<int>(std::lround(seconds / HeadlessRunner::frameSeconds)));
    }
    glm::vec3 at() const { return object.transform().localPosition(); }
    float yaw() const { return object.transform().localEulerAngles().y; }

    HeadlessRunner run;
    GameObject& object = createGameObject("Mover");
    ClipPlayer& player = object.addComponent<ClipPlayer>(slideAndClimb(), ClipWrap::Once);
    int ends = 0;
};

constexpr float kNear = 1e-3f;

TEST(TransformClip, KeysAreSortedAndHeldBeforeTheFirstAndAfterTheLast) {
    // Given out of order on purpose. Sorted, 1.5 s lies half way from x = 2 to x = 4, which gives
    // 3; the empty rotation list leaves rotation alone.
    const TransformClip clip({{2.0f, {4, 0, 0}}, {1.0f, {2, 0, 0}}}, {});
    EXPECT_EQ(clip.length(), 2.0f);
    EXPECT_EQ(clip.positionAt(0.0f), glm::vec3(2, 0, 0));
    EXPECT_EQ(clip.positionAt(1.5f), glm::vec3(3, 0, 0));
    EXPECT_EQ(clip.positionAt(9.0f), glm::vec3(4, 0, 0));
    EXPECT_FALSE(clip.movesRotation());
}

TEST_F(ClipPlayerFixture, KeysAreFollowedWithTheEasingOfTheKeyAhead) {
    player.play();
    EXPECT_EQ(at(), glm::vec3(0.0f)) << "play poses the first key at once";
    runFor(0.5f);
    EXPECT_NEAR(at().x, 5.0f, kNear);
    EXPECT_NEAR(yaw(), 45.0f, 0.01f);
    // 1.5 s in all: half way up the climb, 0.5 squared is 0.25, so y is 2.5. The turn ended at 1 s
    // and holds 90 degrees.
    runFor(1.0f);
    EXPECT_NEAR(at().x, 10.0f, kNear);
    EXPECT_NEAR(at().y, 10.0f * 0.25f, kNear) << "half way up an in-quad climb is a quarter of it";
    EXPECT_NEAR(yaw(), 90.0f, 0.01f);
}

TEST_F(ClipPlayerFixture, AOnceClipStopsOnItsLastKeyAndSendsItsEndOnce) {
    player.onEnd().add([&] { ++ends; });
    player.play();
    runFor(1.9f);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(ends, 0);
    // Runs 0.9 s past the end; the time is clamped to the clip's length, so the last key is hit
    // exactly.
    runFor(1.0f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.time(), 2.0f);
    EXPECT_EQ(at(), glm::vec3(10, 10, 0));
    EXPECT_EQ(ends, 1);
    runFor(1.0f);
    EXPECT_EQ(ends, 1);

    player.play();
    runFor(0.5f);
    player.stop();
    const glm::vec3 held = at();
    // Longer than the rest of the clip, so a player that had kept going would have reached the end
    // and raised `ends` to 2.
    runFor(3.0f);
    EXPECT_EQ(at(), held) << "stop holds the pose";
    EXPECT_EQ(ends, 1) << "stopping is not reaching the end";
}

TEST_F(ClipPlayerFixture, ALoopingClipStartsOverAndNeverEnds) {
    player.setClip(slideAndClimb(), ClipWrap::Loop);
    player.onEnd().add([&] { ++ends; });
    player.play();
    // Two whole rounds of 2 s and 0.5 s of the third, back on the slide at x = 5.
    runFor(4.5f);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_NEAR(player.time(), 0.5f, kNear);
    EXPECT_NEAR(at().x, 5.0f, kNear);
    EXPECT_EQ(ends, 0);
}

TEST_F(ClipPlayerFixture, SwitchingThePlayerOffHoldsTheMotionAndOnResumesIt) {
    player.play();
    runFor(0.5f);
    player.setEnabled(false);
    // As long as the whole clip: time that ran on while the player was off would have ended it.
    // Resumed at 0.5 s, it reaches 0.75 s and x = 7.5.
    runFor(2.0f);
    EXPECT_NEAR(at().x, 5.0f, kNear);
    EXPECT_TRUE(player.isPlaying());
    player.setEnabled(true);
    runFor(0.25f);
    EXPECT_NEAR(at().x, 7.5f, kNear);
}

}  // namespace
}  // namespace rg
