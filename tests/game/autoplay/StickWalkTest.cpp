// The walking thumb: the stick takes the player along the roofs to a goal whichever way the
// player faces (the stick walks relative to the facing), stops there and lets go.
#include "game/autoplay/StickWalk.h"

#include "tests/game/autoplay/ThumbsRig.h"

namespace rg::testing {
namespace {

// Each case puts the player on the strip, turns the aim and calls walkTo once a frame until it
// reports arrival. The goal differs from the start only in z, so the facing alone decides which
// way the stick must be pushed. Afterwards the finger, the motor's input and the aim are checked
// for anything the walk left behind.
struct Walk {
    const char* name;
    float fromZ, toZ;
    float facing;  // the aim's yaw, degrees
};

class StickWalkTest : public ThumbsRig, public ::testing::WithParamInterface<Walk> {};

TEST_P(StickWalkTest, WalksToTheGoalAndLetsGo) {
    const Walk& w = GetParam();
    player->transform().setPosition({0.0f, 0.0f, w.fromZ});
    motor->setAim(w.facing, 0.0f);
    run.step();
    const glm::vec3 goal{0.0f, 0.0f, w.toZ};
    constexpr float kClose = 0.3f;

    // At most 720 frames; actUntil gives 721 if the goal is never reached, which the next check
    // catches.
    const int frames = actUntil(60 * 12, [&] { return walk.walkTo(goal, kClose, hands.stickFinger); });
    EXPECT_LE(frames, 60 * 12) << w.name << ": never arrived, at z=" << player->transform().position().z;
    // The extra 0.05 allows for a little movement around the moment of stopping.
    EXPECT_NEAR(player->transform().position().z, w.toZ, kClose + 0.05f) << w.name;
    EXPECT_FALSE(hands.stickFinger.down()) << "the thumb lifts at the goal";
    // The lifted finger needs frames to pass through the input before the motor's move input is
    // read.
    run.step(3);
    EXPECT_EQ(motor->moveInput(), glm::vec2(0.0f));
    EXPECT_NEAR(motor->aimYaw(), w.facing, 0.01f) << "walking leaves the aim alone";
}

// Starts and goals lie inside the strip, which runs from -10 to 2.4, so its ends don't stop a walk
// early. The short step covers 0.8, of which at least 0.5 must be walked to come within 0.3.
INSTANTIATE_TEST_SUITE_P(Walks, StickWalkTest,
                         ::testing::Values(Walk{"forwards_facing_ahead", -8.0f, 1.6f, 0.0f},
                                           Walk{"forwards_facing_right", -8.0f, 1.6f, 90.0f},
                                           Walk{"forwards_looking_back", -8.0f, 1.6f, 150.0f},
                                           Walk{"backwards_facing_ahead", 1.6f, -8.4f, 0.0f},
                                           Walk{"backwards_facing_left", 1.6f, -8.4f, 270.0f},
                                           Walk{"a_short_step", -1.0f, -0.2f, 200.0f}),
                         [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

TEST_F(ThumbsRig, AGoalWithinReachNeedsNoStepAndADeadPlayerNoneAtAll) {
    player->transform().setPosition({0.0f, 0.0f, -2.0f});
    run.step();
    // The goal is 0.1 away, inside the 0.3 allowed, so the first call already reports arrival.
    EXPECT_TRUE(walk.walkTo({0.0f, 0.0f, -2.1f}, 0.3f, hands.stickFinger));
    EXPECT_FALSE(hands.stickFinger.down());

    motor->Die();
    EXPECT_FALSE(walk.ready());
    // This goal is 3.6 away, so false means not arrived; ready() is what tells a caller that
    // walking is impossible.
    EXPECT_FALSE(walk.walkTo({0.0f, 0.0f, 1.6f}, 0.3f, hands.stickFinger));
    EXPECT_FALSE(hands.stickFinger.down());
}

}  // namespace
}  // namespace rg::testing
