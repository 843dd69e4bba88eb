/*
 * Decides whether a point of a rect lies in the filled part, by turning it into a position from 0
 * to 1 along the fill and comparing that with the amount. Points are in units of the rect, with y
 * down.
 */
#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

#include "engine/ui/UiDrawList.h"

namespace rg {

namespace {

// Where along a linear fill a point lies, 0 at the fill's start edge.
float linearFillPosition(FillMethod method, FillOrigin origin, glm::vec2 unit) {
    if (method == FillMethod::Horizontal) return origin == FillOrigin::Right ? 1.0f - unit.x : unit.x;
    // Any origin other than Top fills from the bottom.
    return origin == FillOrigin::Top ? unit.y : 1.0f - unit.y;
}

// The sweep's start direction with y pointing up, so angles read as they look on screen.
glm::vec2 radialStartDirection(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom:
            return {0.0f, -1.0f};
        case FillOrigin::Right:
            return {1.0f, 0.0f};
        case FillOrigin::Top:
            return {0.0f, 1.0f};
        case FillOrigin::Left:
            return {-1.0f, 0.0f};
    }
    return {0.0f, -1.0f};
}

}  // namespace

float radialSweepFraction(FillOrigin origin, bool clockwise, glm::vec2 unit) {
    const glm::vec2 d{unit.x - 0.5f, 0.5f - unit.y};
    // The centre has no angle, so it counts as the sweep's start.
    if (d.x == 0.0f && d.y == 0.0f) return 0.0f;
    const glm::vec2 o = radialStartDirection(origin);
    constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
    // Cross and dot product give the signed angle from start to point. From Top to the right
    // edge's middle it is -90 degrees, wrapped to 270; clockwise that is 90, so 0.25.
    float counterClockwise = std::atan2(o.x * d.y - o.y * d.x, glm::dot(o, d));
    if (counterClockwise < 0.0f) counterClockwise += kTurn;
    float angle = clockwise ? kTurn - counterClockwise : counterClockwise;
    // A clockwise point exactly on the start direction comes out as a full turn and must read as
    // 0.
    if (angle >= kTurn) angle -= kTurn;
    return angle / kTurn;
}

bool fillCovers(FillMethod method, float amount, FillOrigin origin, bool clockwise, glm::vec2 unit) {
    if (method == FillMethod::None || amount >= 1.0f) return true;
    // Written as a negation so that NaN also fills nothing.
    if (!(amount > 0.0f)) return false;
    const float position = method == FillMethod::Radial ? radialSweepFraction(origin, clockwise, unit)
                                                        : linearFillPosition(method, origin, unit);
    return position < amount;
}

}  // namespace rg
