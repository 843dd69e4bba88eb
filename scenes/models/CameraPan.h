// CameraPan: the slow drift of menu and showcase cameras, left and right around their heading so
// the picture never looks frozen — a looping clip for the camera's ClipPlayer. Switching the
// player off holds the view; switching it on carries on the drift.
#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/TransformClip.h"

namespace rg {

// Turns from `rest` to `amplitudeDegrees` one way, back through `rest` to the same the other way,
// and back, over `periodSeconds` (at least 0.1), easing as a sine wave does at each end of a swing.
std::shared_ptr<const TransformClip> cameraPanClip(glm::quat rest, float amplitudeDegrees,
                                                   float periodSeconds);

}  // namespace rg
