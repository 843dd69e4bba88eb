// MissionProps: the small pieces a mission stage sets out — the end point the player must reach
// and a target board to shoot at — facing +Z and standing on y = 0.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace rg {

// The end point: "marker" (a pad on the ground, 4 across), "progress" (a ProgressRing around the
// pad, empty at first) and "pointer" (an arrow hovering above the pad and pointing down at it,
// its origin at its middle so a pulse of its scale stays in place). The point's trigger volume
// goes on the root.
GameObject& buildEndPoint(std::string name = "EndPoint", Transform* parent = nullptr);

// A round target board about 1.2 across on a wooden easel, small enough to stand on a wagon's
// roof: "stand" and "board" (its origin at the board's centre, its face towards +Z), with an
// empty "bullseye" at the middle of the face.
GameObject& buildTargetBoard(std::string name = "TargetBoard", Transform* parent = nullptr);

}  // namespace rg
