// MissionWorld: the still ground of a mission under the streaming scenery — the plain base that
// shows where no slice lies, and the plate round the standing train that the navigation mesh is
// baked from once, when the scene comes in — and what a driving or support mission adds: the
// player's vehicle riding beside the line, the work site beside a train that has stopped.
//
//   Base Ground, Navigation Area (NavMeshSurface), Nav Ground (walkable, never drawn),
//   Escort (a driving mission's vehicle), Work Site (a support mission's)
#pragma once

#include <string>

namespace rg {

class GameObject;

// The base ground, and the plate of the navigation area round the train.
void buildStillGround();
// The navigation area. It bakes when the scene's objects come on, from the sources already made
// (the plate and the train's body), so it is made after them.
void buildNavigationArea();

// The equipped vehicle (key `carKey`, the pickup when that is not a vehicle) beside the line.
GameObject& buildEscort(const std::string& carKey);

// Sleepers stacked for the track crew, their tools and a red flag, beside the stopped train.
GameObject& buildWorkSite();

}  // namespace rg
