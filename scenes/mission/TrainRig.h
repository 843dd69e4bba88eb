// TrainRig: the standing train of a mission and what the mission needs of it — its body, which
// the scenery's triggers see ("Train") and the navigation bake cuts out of the ground; its damage
// volume, which turns each dinosaur bite into train damage; the targets beside the cars the
// dinosaurs run at; the headlamp; and the roof the sniper walks on.
//
//   Train (tagged "Train")/{locomotive, wagon1, wagon2, Shot Shell, Damage Volume, Targets/Target 1..}
//
// The train faces +Z with its middle at the origin; the world streams past it towards -Z.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace rg {

class GameObject;
class Headlamp;
class WalkStrip;

namespace trainLayout {
inline constexpr float kFrontZ = 10.4f;    // the locomotive's buffers
inline constexpr float kBackZ = -10.4f;    // the rear wagon's
inline constexpr float kHalfWidth = 1.4f;  // the body, to its widest part
inline constexpr float kHeight = 3.9f;     // the body box's: an outline that takes in the chimney
inline constexpr float kRoofTop = 3.56f;   // where the sniper's boots are on a wagon roof
inline constexpr float kRoofHalfWidth = 0.9f;
inline constexpr float kRoofFrontZ = 2.4f;   // the front wagon's roof, front end
inline constexpr float kRoofBackZ = -10.0f;  // the rear wagon's roof, back end
inline constexpr float kCouplingZ = -3.8f;   // between the two wagons
// How far from the body the damage volume reaches: past the dinosaurs' targets beside the cars
// (just off the navigation mesh's edge, which keeps the baked radius from the body), so the jaws
// of a dinosaur biting towards its target are in it from whichever side it came.
inline constexpr float kDamageReach = 2.0f;
}  // namespace trainLayout

struct TrainRig {
    GameObject& train;
    Headlamp& headlamp;
    std::vector<GameObject*> targets;  // on the ground beside the cars, around the train
};

// Builds the train at the root of the scene being built.
TrainRig buildTrainRig();

// The wagon roofs, from the front wagon's front to the rear wagon's back.
WalkStrip roofStrip(GameObject& train);

}  // namespace rg
