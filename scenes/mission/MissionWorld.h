// MissionWorld: the still ground of a mission under the streaming scenery — the plain base that
// shows where no slice lies, and the plate round the standing train that the navigation mesh is
// baked from once, when the scene comes in — and what a driving or support mission adds: the
// player's vehicle riding beside the line, the work site beside a train that has stopped.
//
//   Base Ground, Navigation Area (NavMeshSurface), Nav Ground (walkable, never drawn),
//   Escort (a driving mission's vehicle), Work Site (a support mission's)
#pragma once

namespace rg {

class GameObject;

// The base ground, and the plate of the navigation area round the train.
void buildStillGround();
// The navigation area. It starts baking at once, from the sources already made (the plate and the
// train's body), so it is made right after them; Recast then runs beside the rest of the build.
void buildNavigationArea();

// The equipped vehicle beside the front wagon, keeping pace with `train` while the ground streams
// past at `speed` (EscortVehicle: it takes the dinosaurs' contacts and keeps its dents).
GameObject& buildEscort(GameObject& train, float speed);

// Sleepers stacked for the track crew, their tools and a red flag, beside the stopped train.
GameObject& buildWorkSite();

}  // namespace rg
