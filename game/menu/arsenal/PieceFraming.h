// PieceFraming: where the upgrades window's camera stands to show one piece of the rifle whole and
// large, in the part of the screen the window beside it leaves free.
//
// The camera looks at the piece from a little above, from the side of the rifle the menu camera
// sees, and stands as near as lets the whole piece (or the least size round it asked for) fit in
// that free part of the screen; it turns aside so the piece sits in the middle of that part.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Mesh.h"

namespace rg {

struct CameraPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct FramingView {
    float fieldOfView = 30.0f;    // vertical, degrees
    float aspect = 16.0f / 9.0f;  // the screen's width over its height
    float windowShare =
        0.0f;  // the share of the screen's width, from the left edge, the window covers (0..0.9)
};

inline constexpr float kFramingElevation = 15.0f;  // degrees above the piece's level the camera looks from
inline constexpr float kFramingFill = 0.8f;        // the share of the free height or width the piece spans

// What the camera must stand outside of: a box in the frame `worldToFrame` maps world points to
// (the whole rifle in its own axes), so it never stands inside the rifle looking at a piece.
struct KeepOutside {
    Bounds box;
    glm::mat4 worldToFrame{1.0f};
};
inline constexpr float kFramingClearance = 0.15f;  // the camera's least gap to that box, world units

// The pose that frames `piece` (a world box), showing at least `minRadius` round its centre,
// seen from the horizontal direction `towardCamera` (from the piece to the camera), and standing
// outside `outside` when given.
CameraPose framePiece(const Bounds& piece, float minRadius, glm::vec3 towardCamera, const FramingView& view,
                      const KeepOutside* outside = nullptr);

}  // namespace rg
