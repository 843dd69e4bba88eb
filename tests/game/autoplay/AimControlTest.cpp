// The aiming thumb: dragging the aim pad brings the rifle's aim onto a point wherever it stands —
// to either side, above, below, behind the shoulder (the finger grips again as it runs out of
// pad) — with and without the scope, and holds it there without swinging past.
#include "game/autoplay/AimControl.h"

#include <cctype>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "tests/game/autoplay/ThumbsRig.h"

namespace rg::testing {
namespace {

struct Bearing {
    const char* name;
    float yaw;    // degrees from the player's facing, to the right
    float pitch;  // degrees up
    float distance;
    bool scoped;
};

class AimControlTest : public ThumbsRig, public ::testing::WithParamInterface<Bearing> {
  protected:
    glm::vec3 pointAt(const Bearing& b) const {
        const float yaw = glm::radians(b.yaw), pitch = glm::radians(b.pitch);
        const glm::vec3 from = player->transform().position() + glm::vec3(0.0f, 1.8f, 0.0f);
        return from + b.distance * glm::vec3(std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                                             std::cos(yaw) * std::cos(pitch));
    }
};

TEST_P(AimControlTest, DragsTheAimOntoThePointAndHoldsIt) {
    const Bearing& b = GetParam();
    rifle->setScoped(b.scoped);
    run.step(12);  // the view settles at the scope or the shoulder
    const glm::vec3 point = pointAt(b);
    ASSERT_FALSE(aim.onTarget(point, 0.5f)) << "it starts off the point";

    const int frames = actUntil(240, [&] { return aim.aimAt(point, hands.padFinger) < 0.2f; });
    EXPECT_LE(frames, 240) << b.name << ": the aim never came within 0.2 degrees";
    run.step();
    EXPECT_TRUE(aim.onTarget(point, 0.5f)) << b.name;

    float worst = 0.0f;
    actUntil(20, [&] {
        worst = std::max(worst, aim.aimAt(point, hands.padFinger));
        return false;
    });
    EXPECT_LT(worst, 0.3f) << b.name << ": it swung off the point";
    EXPECT_TRUE(controls.aimPad->dragging()) << "the thumb is still on the pad";
}

INSTANTIATE_TEST_SUITE_P(
    Bearings, AimControlTest,
    ::testing::Values(Bearing{"ahead to the right", 30.0f, 0.0f, 40.0f, false},
                      Bearing{"far to the left", -70.0f, 5.0f, 25.0f, false},
                      Bearing{"above", 0.0f, 20.0f, 30.0f, false},
                      Bearing{"below", 10.0f, -25.0f, 12.0f, false},
                      Bearing{"behind the shoulder", 160.0f, -5.0f, 30.0f, false},
                      Bearing{"scoped, a little off", 6.0f, -2.0f, 80.0f, true},
                      Bearing{"scoped, well to the right", 40.0f, 0.0f, 60.0f, true}),
    [](const ::testing::TestParamInfo<Bearing>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

// A raptor running across the view 35 m out, a fifth of a metre a frame: once the aim is on it,
// the thumb keeps it there as a player leads a running target.
TEST_F(ThumbsRig, TheAimStaysWithARunningTarget) {
    glm::vec3 point{-8.0f, 1.0f, 35.0f};
    const glm::vec3 step{0.2f, 0.0f, 0.0f};
    bool tracking = false;
    const auto follow = [&] {
        point += step;
        const float off = aim.aimAt(point, hands.padFinger, tracking);
        tracking = true;
        return off;
    };
    ASSERT_LE(actUntil(120, [&] { return follow() < 0.3f; }), 120) << "it never caught up";
    int offFrames = 0;
    actUntil(60, [&] {
        follow();
        if (!aim.onTarget(point, 0.4f)) ++offFrames;
        return false;
    });
    EXPECT_EQ(offFrames, 0) << "it fell behind the runner";
}

TEST_F(ThumbsRig, NothingToAimWithLeavesTheFingerUp) {
    AimControl none;
    EXPECT_FALSE(none.ready());
    EXPECT_EQ(none.aimAt({0.0f, 1.8f, 20.0f}, hands.padFinger), 180.0f);
    EXPECT_FALSE(none.onTarget({0.0f, 1.8f, 20.0f}, 1.0f));
    EXPECT_FALSE(hands.padFinger.down());
}

}  // namespace
}  // namespace rg::testing
