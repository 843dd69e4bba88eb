#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "kits/spline/Spline.h"

namespace rg {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

std::vector<glm::vec3> circle(float radius, int count) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
        points.push_back({radius * std::cos(a), 0.0f, radius * std::sin(a)});
    }
    return points;
}

TEST(Spline, AClosedPathThroughPointsOfACircleMeasuresAndFollowsTheCircle) {
    constexpr float r = 10.0f;
    for (SplineKind kind : {SplineKind::Centripetal, SplineKind::Uniform}) {
        const Spline spline(circle(r, 16), true, kind);
        ASSERT_TRUE(spline.closed());
        EXPECT_NEAR(spline.length(), 2.0f * kPi * r, 2.0f * kPi * r * 1e-3f);
        // Equal distances along the path are equal angles round the circle.
        for (float d = 0.0f; d < spline.length(); d += 3.7f) {
            const glm::vec3 p = spline.positionAt(d);
            EXPECT_NEAR(glm::length(p), r, 0.01f) << d;
            const float angle = std::atan2(p.z, p.x);
            const float expected = std::remainder(d / spline.length() * 2.0f * kPi, 2.0f * kPi);
            EXPECT_NEAR(std::remainder(angle - expected, 2.0f * kPi), 0.0f, 2e-3f) << d;
            // The tangent runs round the circle, at right angles to the radius.
            EXPECT_NEAR(glm::dot(spline.tangentAt(d), p / r), 0.0f, 0.01f) << d;
        }
        EXPECT_NEAR(glm::length(spline.positionAt(spline.length()) - spline.positionAt(0.0f)), 0.0f, 1e-3f);
    }
}

TEST(Spline, DistanceIsMeasuredAlongThePathNotByTheSpacingOfItsPoints) {
    // Bunched then sparse points on a line: the curve is the line, travelled at an uneven rate per
    // segment, and a distance must still land that far from the start.
    const Spline spline({{0, 0, 0}, {1, 0, 0}, {1.5f, 0, 0}, {9, 0, 0}, {20, 0, 0}}, false);
    EXPECT_NEAR(spline.length(), 20.0f, 1e-3f);
    for (float d : {0.0f, 0.7f, 1.2f, 4.0f, 9.0f, 13.3f, 19.9f, 20.0f}) {
        const glm::vec3 p = spline.positionAt(d);
        EXPECT_NEAR(p.x, d, 0.01f) << d;
        EXPECT_NEAR(std::abs(p.y) + std::abs(p.z), 0.0f, 1e-5f) << d;
        EXPECT_NEAR(spline.tangentAt(d).x, 1.0f, 1e-4f) << d;
    }
    EXPECT_EQ(spline.positionAt(-5.0f), glm::vec3(0.0f)) << "clamped to the start";
    EXPECT_NEAR(spline.positionAt(99.0f).x, 20.0f, 1e-4f) << "clamped to the end";
}

TEST(Spline, RepeatedAndTooFewPointsGiveAShorterOrEmptyPath) {
    const Spline repeated({{0, 0, 0}, {0, 0, 0}, {0, 0, 5}, {0, 0, 5}}, false);
    EXPECT_EQ(repeated.points().size(), 2u);
    EXPECT_NEAR(repeated.length(), 5.0f, 1e-4f);

    const Spline twoClosed({{0, 0, 0}, {0, 0, 5}, {0, 0, 0}}, true);
    EXPECT_FALSE(twoClosed.closed()) << "a loop needs three points";

    const Spline single({{1, 2, 3}}, false);
    EXPECT_EQ(single.length(), 0.0f);
    EXPECT_EQ(single.positionAt(4.0f), glm::vec3(1, 2, 3));
    EXPECT_EQ(single.tangentAt(0.0f), glm::vec3(0, 0, 1));
    EXPECT_EQ(Spline().positionAt(1.0f), glm::vec3(0.0f));
}

}  // namespace
}  // namespace rg
