/*
 * Checks which points of the unit square a partial fill shows, for straight and radial fills.
 * Single points are tested through a table of named cases, and whole areas by counting sample
 * points with coveredShare, which calls the same fillCovers function. The radial sweep fraction,
 * from which a clock-like fill can be judged, is tested on its own at the quarter turns.
 * Everything here is pure calculation, with no engine or scene.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiDrawList.h"

namespace rg {
namespace {

// Share of a grid of sample points inside the unit square that the fill shows.
float coveredShare(FillMethod method, float amount, FillOrigin origin, bool clockwise) {
    // 200 by 200 gives 40000 samples; one column or row is 0.005 of the area, so the tolerance of
    // 0.01 used below allows an error of two.
    constexpr int kSteps = 200;
    int covered = 0;
    for (int y = 0; y < kSteps; ++y) {
        for (int x = 0; x < kSteps; ++x) {
            // Samples sit in the middle of their cells, at 0.0025, 0.0075 and so on. None falls on
            // an edge of the square or on the centre lines, where a quarter fill has its borders.
            const glm::vec2 p{(x + 0.5f) / kSteps, (y + 0.5f) / kSteps};
            covered += fillCovers(method, amount, origin, clockwise, p) ? 1 : 0;
        }
    }
    return static_cast<float>(covered) / (kSteps * kSteps);
}

struct PointCase {
    // Becomes the suffix of the test name through the lambda at the end of the table, so it must
    // be unique there and hold only characters that GoogleTest accepts in a name.
    const char* name;
    FillMethod method;
    float amount;
    // The edge where the fill begins. For a radial fill it is the middle of that edge, seen from
    // the centre, where the sweep starts.
    FillOrigin origin;
    // Direction as seen on screen. It matters to the radial cases; the straight ones just pass
    // true.
    bool clockwise;
    glm::vec2 point;
    bool covered;
};

class FillPoint : public ::testing::TestWithParam<PointCase> {};

TEST_P(FillPoint, ShowsExactlyTheFilledPart) {
    const PointCase& c = GetParam();
    // For example, a horizontal fill of 0.3 from the left shows x = 0.2 and hides x = 0.4. A
    // vertical fill of 0.25 from the bottom reaches up to y = 0.75, so it shows y = 0.9 and hides
    // y = 0.1.
    EXPECT_EQ(fillCovers(c.method, c.amount, c.origin, c.clockwise, c.point), c.covered);
}

// Points are in unit coordinates with y down: (0.5, 0.9) is below the centre.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillPoint,
    ::testing::Values(
        PointCase{"NoneShowsAll", FillMethod::None, 0.0f, FillOrigin::Left, true, {0.9f, 0.9f}, true},
        PointCase{
            "LeftFillShowsLeft", FillMethod::Horizontal, 0.3f, FillOrigin::Left, true, {0.2f, 0.5f}, true},
        PointCase{
            "LeftFillHidesRight", FillMethod::Horizontal, 0.3f, FillOrigin::Left, true, {0.4f, 0.5f}, false},
        PointCase{
            "RightFillShowsRight", FillMethod::Horizontal, 0.3f, FillOrigin::Right, true, {0.8f, 0.5f}, true},
        PointCase{"BottomFillShowsBottom",
                  FillMethod::Vertical,
                  0.25f,
                  FillOrigin::Bottom,
                  true,
                  {0.5f, 0.9f},
                  true},
        PointCase{
            "BottomFillHidesTop", FillMethod::Vertical, 0.25f, FillOrigin::Bottom, true, {0.5f, 0.1f}, false},
        PointCase{"TopFillShowsTop", FillMethod::Vertical, 0.25f, FillOrigin::Top, true, {0.5f, 0.1f}, true},
        PointCase{
            "ZeroShowsNothing", FillMethod::Radial, 0.0f, FillOrigin::Bottom, true, {0.5f, 0.5f}, false},
        PointCase{"FullShowsCorner", FillMethod::Radial, 1.0f, FillOrigin::Bottom, true, {0.0f, 0.0f}, true},
        // From six o'clock clockwise on screen the sweep passes nine o'clock (left) first.
        PointCase{"ClockwiseQuarterHasLowerLeft",
                  FillMethod::Radial,
                  0.25f,
                  FillOrigin::Bottom,
                  true,
                  {0.2f, 0.8f},
                  true},
        PointCase{"ClockwiseQuarterLacksLowerRight",
                  FillMethod::Radial,
                  0.25f,
                  FillOrigin::Bottom,
                  true,
                  {0.8f, 0.8f},
                  false},
        PointCase{"AntiClockwiseQuarterHasLowerRight",
                  FillMethod::Radial,
                  0.25f,
                  FillOrigin::Bottom,
                  false,
                  {0.8f, 0.8f},
                  true},
        PointCase{"TopClockwiseQuarterHasUpperRight",
                  FillMethod::Radial,
                  0.25f,
                  FillOrigin::Top,
                  true,
                  {0.8f, 0.2f},
                  true},
        PointCase{"TopClockwiseQuarterLacksUpperLeft",
                  FillMethod::Radial,
                  0.25f,
                  FillOrigin::Top,
                  true,
                  {0.2f, 0.2f},
                  false},
        PointCase{"RightClockwiseQuarterHasLowerRight",
                  FillMethod::Radial,
                  0.25f,
                  FillOrigin::Right,
                  true,
                  {0.8f, 0.8f},
                  true},
        PointCase{"ThreeQuartersLacksLastQuadrant",
                  FillMethod::Radial,
                  0.75f,
                  FillOrigin::Bottom,
                  true,
                  {0.8f, 0.8f},
                  false},
        PointCase{"ThreeQuartersHasUpperRight",
                  FillMethod::Radial,
                  0.75f,
                  FillOrigin::Bottom,
                  true,
                  {0.8f, 0.2f},
                  true}),
    [](const auto& info) { return info.param.name; });

TEST(RadialFill, SweepFractionGrowsAroundTheCentre) {
    // Clockwise from the bottom: left at a quarter, top at a half, right at three quarters.
    EXPECT_NEAR(radialSweepFraction(FillOrigin::Bottom, true, {0.5f, 1.0f}), 0.0f, 1e-6f);
    EXPECT_NEAR(radialSweepFraction(FillOrigin::Bottom, true, {0.0f, 0.5f}), 0.25f, 1e-6f);
    EXPECT_NEAR(radialSweepFraction(FillOrigin::Bottom, true, {0.5f, 0.0f}), 0.5f, 1e-6f);
    EXPECT_NEAR(radialSweepFraction(FillOrigin::Bottom, true, {1.0f, 0.5f}), 0.75f, 1e-6f);
    // Anticlockwise from the left the sweep comes to the bottom first, so the bottom is a quarter
    // of the way; clockwise it would be three quarters.
    EXPECT_NEAR(radialSweepFraction(FillOrigin::Left, false, {0.5f, 1.0f}), 0.25f, 1e-6f);
    // The centre has no direction from itself, so it needs a defined result, and that is exactly
    // 0.
    EXPECT_EQ(radialSweepFraction(FillOrigin::Top, true, {0.5f, 0.5f}), 0.0f);
}

TEST(RadialFill, CoveredAreaOfASquareMatchesTheAmountAtQuarters) {
    for (FillOrigin origin : {FillOrigin::Left, FillOrigin::Right, FillOrigin::Bottom, FillOrigin::Top}) {
        for (bool clockwise : {true, false}) {
            // Quarters are used because there the wedge's share of the square equals its share of
            // the turn. In general it does not: a wedge of a sixteenth of a turn from the middle
            // of an edge covers about 0.052 of the square, not 0.0625.
            for (float amount : {0.25f, 0.5f, 0.75f}) {
                EXPECT_NEAR(coveredShare(FillMethod::Radial, amount, origin, clockwise), amount, 0.01f)
                    << "origin " << static_cast<int>(origin) << " clockwise " << clockwise;
            }
        }
    }
}

TEST(RadialFill, CoverageNeverShrinksAsTheAmountGrows) {
    float previous = 0.0f;
    for (int step = 0; step <= 20; ++step) {
        // Steps of 0.05 from empty to full. The last one is exactly 20 / 20 = 1, where each sample
        // has to be covered, so the share left in previous after the loop must be 1.
        const float share = coveredShare(FillMethod::Radial, step / 20.0f, FillOrigin::Bottom, true);
        EXPECT_GE(share, previous);
        previous = share;
    }
    EXPECT_FLOAT_EQ(previous, 1.0f);
}

TEST(LinearFill, CoveredShareEqualsTheAmount) {
    // For a straight fill the share equals the amount at any value, not just at quarters: 0.37 of
    // 200 columns is 74, and 0.61 of 200 rows is 122.
    EXPECT_NEAR(coveredShare(FillMethod::Horizontal, 0.37f, FillOrigin::Right, true), 0.37f, 0.01f);
    EXPECT_NEAR(coveredShare(FillMethod::Vertical, 0.61f, FillOrigin::Bottom, true), 0.61f, 0.01f);
}

}  // namespace
}  // namespace rg
