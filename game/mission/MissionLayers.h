// MissionLayers: the physics layers of a mission scene and which of them meet.
//
// Only pairs with a trigger are ever tested, so the layers are chosen to keep each trigger to
// the few colliders it is there for: the slices' "Enter", "Mid" and "Exit" volumes see only the
// train's body, the train's damage volume only the dinosaurs, the end point only the player.
// The grounds never meet anything; they are there to be stood on (the ground probe's rays) and
// shot at.
#pragma once

#include "engine/physics/PhysicsQuery.h"

namespace rg {

class PhysicsWorld;

namespace missionLayer {
inline constexpr int kDefault = 0;        // characters and dinosaurs: their body and head colliders
inline constexpr int kNavGround = 8;      // the still plate the navigation mesh is baked from
inline constexpr int kScenery = 9;        // the slices' ground and the base ground beyond them
inline constexpr int kSliceTrigger = 10;  // "Enter", "Mid", "Exit"
inline constexpr int kTrain = 11;         // the train's body, tagged "Train"
inline constexpr int kDamage = 12;        // the train's damage volume
inline constexpr int kBite = 13;          // a dinosaur's jaws, there only while it bites
inline constexpr int kPoint = 14;         // action points (the end point)
inline constexpr int kPlayerReach = 15;   // the player's presence for action points
inline constexpr int kTrainShell = 16;    // the boxes that fit the train's visible parts (TrainShell.h)

// What a shot can strike: characters, dinosaurs, the train's visible parts and the ground. Not the
// train's body box, which is only its outline for the triggers and the navigation bake.
inline constexpr LayerMask kShotMask = layerBit(kDefault) | layerBit(kScenery) | layerBit(kTrainShell);
// What a character's feet stand on.
inline constexpr LayerMask kGroundMask = layerBit(kScenery);
}  // namespace missionLayer

// Sets which mission layers meet (the world keeps it for every later scene of the engine).
void setUpMissionLayers(PhysicsWorld& world);

}  // namespace rg
