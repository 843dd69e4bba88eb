// HumanModel: the people of the valley — armed poachers in hunting clothes and the player's
// sniper — about 1.8 tall, facing +Z with their boots on y = 0.
//
//   <name>/{body, head, arm_left, arm_right/rifle/muzzle, leg_left/shin, leg_right/shin}
//
// "body" is the torso and hips, pivoting at the hips; the head pivots at the neck, the arms at
// the shoulders, the legs at the hips and the shins at the knees. "muzzle" is an empty point at
// the end of the barrel whose forward (+Z) is the way a shot leaves. A HumanPose on the root
// poses it all. Colliders: one on "body" and one on "head" (head shots count more), each sized
// to that part's mesh (modelBounds).
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace rg {

// A poacher with a scoped hunting rifle: khaki jacket, blaze-orange vest and cap. `look` (any
// integer) picks one of a few jackets and trousers, so a gang is not a row of twins.
GameObject& buildPoacher(std::string name = "Poacher", int look = 0, Transform* parent = nullptr);

// The player's sniper in olive with a boonie hat and a pack, holding a long rifle with a big
// scope; made to read from behind and from a third-person camera over the shoulder.
GameObject& buildSniper(std::string name = "Sniper", Transform* parent = nullptr);

}  // namespace rg
