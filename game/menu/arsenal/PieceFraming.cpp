#include "game/menu/arsenal/PieceFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace rg {

namespace {

// How far from `from` along the unit `direction` a ray leaves `box` (0 when `from` is outside).
float exitDistance(const Bounds& box, glm::vec3 from, glm::vec3 direction) {
    float exit = 1e9f;
    for (int axis = 0; axis < 3; ++axis) {
        if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return 0.0f;
        if (std::abs(direction[axis]) < 1e-6f) continue;
        const float wall = direction[axis] > 0.0f ? box.max[axis] : box.min[axis];
        exit = std::min(exit, (wall - from[axis]) / direction[axis]);
    }
    return exit < 1e9f ? exit : 0.0f;
}

}  // namespace

CameraPose framePiece(const Bounds& piece, float minRadius, glm::vec3 towardCamera, const FramingView& view,
                      const KeepOutside* outside) {
    const glm::vec3 centre = piece.centre();
    const float radius = std::max(0.5f * glm::length(piece.size()), minRadius);

    glm::vec3 side{towardCamera.x, 0.0f, towardCamera.z};
    side = glm::length(side) > 1e-5f ? glm::normalize(side) : glm::vec3(0.0f, 0.0f, 1.0f);
    const float elevation = glm::radians(kFramingElevation);
    const glm::vec3 fromPiece = side * std::cos(elevation) + glm::vec3(0.0f, std::sin(elevation), 0.0f);

    // The free part of the screen in normalised x: from the window's edge to the right edge.
    const float freeLeft = -1.0f + 2.0f * std::clamp(view.windowShare, 0.0f, 0.9f);
    const float freeCentre = (freeLeft + 1.0f) * 0.5f;
    const float freeHalfWidth = (1.0f - freeLeft) * 0.5f;
    const float tanHalfHeight = std::tan(glm::radians(view.fieldOfView) * 0.5f);
    const float tanHalfWidth = tanHalfHeight * std::max(view.aspect, 0.1f);

    // Near enough that the piece's sphere spans the asked share of the free height and width.
    const float distance = radius / (kFramingFill * std::min(tanHalfHeight, freeHalfWidth * tanHalfWidth));
    // The piece stands `aside` to the right of the view's axis, in the middle of the free part.
    const float aside = std::atan(freeCentre * tanHalfWidth);

    float along = distance / std::cos(aside);
    if (outside) {
        const glm::vec3 from = glm::vec3(outside->worldToFrame * glm::vec4(centre, 1.0f));
        const glm::vec3 direction =
            glm::normalize(glm::vec3(outside->worldToFrame * glm::vec4(fromPiece, 0.0f)));
        // The frame may scale: its distances are turned back into world ones.
        const float scale = glm::length(glm::vec3(outside->worldToFrame * glm::vec4(fromPiece, 0.0f)));
        const float exit = exitDistance(outside->box, from, direction) / std::max(scale, 1e-6f);
        along = std::max(along, exit + kFramingClearance);
    }
    CameraPose pose;
    pose.position = centre + fromPiece * along;
    const glm::vec3 toPiece = centre - pose.position;
    const glm::quat turnLeft = glm::angleAxis(-aside, glm::vec3(0.0f, 1.0f, 0.0f));
    pose.rotation = Transform::lookRotation(turnLeft * toPiece);
    return pose;
}

}  // namespace rg
