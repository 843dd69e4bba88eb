/*
 * Checks the easing curves as plain functions of progress: their exact ends, known values along
 * the way, and the overshoot of back and elastic. Nothing is shared between the tests but the list
 * of curves, and a trace names the curve that fails.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace rg {
namespace {

// Written out by hand, so a new curve is covered by the test of the ends only once it is added
// here.
constexpr Ease kAllEases[] = {
    Ease::Linear,    Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad, Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InBack, Ease::OutBack,
    Ease::InOutBack, Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(std::string(easeName(ease)));
        // Compared without tolerance, so the end values must not carry any rounding error from the
        // sine or elastic formulas.
        EXPECT_EQ(evaluateEase(ease, 0.f), 0.f);
        EXPECT_EQ(evaluateEase(ease, 1.f), 1.f);
        // Out of range progress is held at the ends rather than extrapolated.
        EXPECT_EQ(evaluateEase(ease, -0.5f), 0.f);
        EXPECT_EQ(evaluateEase(ease, 1.5f), 1.f);
    }
}

TEST(Ease, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InQuad at 0.5 is 0.5 * 0.5 = 0.25 and OutQuad mirrors it as 1 - 0.25 = 0.75. InOutQuad at
    // 0.25 is 2 * 0.0625 = 0.125, and at 0.75 it is 1 - 0.125 = 0.875.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 0.2928932f}, {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InOutBack, 0.5f, 0.5f},    {Ease::InOutElastic, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(easeName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, BackAndElasticOvershoot) {
    // Back dips below the start early and passes the end late; elastic rings past the end.
    EXPECT_LT(evaluateEase(Ease::InBack, 0.2f), 0.f);
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.8f), 1.f);
    EXPECT_GT(evaluateEase(Ease::OutElastic, 0.1f), 1.f);
    // The in curve mirrors the out curve, so ringing above 1 near the start becomes a dip below 0
    // near the end.
    EXPECT_LT(evaluateEase(Ease::InElastic, 0.9f), 0.f);
}

}  // namespace
}  // namespace rg
