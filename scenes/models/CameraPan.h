// CameraPan: the slow drifts of menu and showcase cameras, so the picture never looks frozen —
// looping clips for the camera's ClipPlayer. A pan swings the view left and right around its
// heading; a glide carries the camera sideways and back without turning it. Switching the player
// off holds the view; switching it on carries on the drift.
#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/TransformClip.h"

namespace rg {

// Turns from `rest` to `amplitudeDegrees` one way, back through `rest` to the same the other way,
// and back, over `periodSeconds` (at least 0.1), easing as a sine wave does at each end of a swing.
std::shared_ptr<const TransformClip> cameraPanClip(glm::quat rest, float amplitudeDegrees,
                                                   float periodSeconds);
// Moves from `origin` `travel` units along `axis` (a unit vector), back through `origin` as far
// the other way, and back, over `periodSeconds` (at least 0.1), as a sine wave; never turns.
std::shared_ptr<const TransformClip> cameraGlideClip(glm::vec3 origin, glm::vec3 axis, float travel,
                                                     float periodSeconds);

}  // namespace rg
