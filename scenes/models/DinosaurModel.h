// DinosaurModel: the dinosaurs' low-poly bodies, facing +Z with their feet at y = 0.
//
//   <name>/{Object06, head/jaw, tail, leg_left, leg_right}                    raptor, rex
//   <name>/{Object06, head/jaw, tail, leg_front_left, leg_front_right,
//           leg_back_left, leg_back_right}                                   triceratops
//
// "Object06" is the body: the coloured hide the enemy skinner dresses with a random skin, which
// DinoHide passes on to the other parts. Every part pivots where it joins the body (legs at the
// hips and shoulders, the head at the neck, the jaw at its hinge, the tail at its root), and a
// DinoGait on the root poses them; a new dinosaur walks at its species' walking rate.
//
// Colliders tagged "Dino" (the ones that hurt the train and take shots): one along the body on
// "Object06" and one on "head" (head shots count more), each sized to that part's mesh
// (modelBounds); legs and tail need none.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace rg {

// A raptor (about 5 long, 2.5 tall): green with a cream belly and dark stripes; fast.
GameObject& buildRaptor(std::string name = "Raptor", Transform* parent = nullptr);
// A triceratops (about 8.5 long, 3.6 tall to the frill): tan, heavy and slow, with a frill and
// three horns, on four legs.
GameObject& buildTriceratops(std::string name = "Triceratops", Transform* parent = nullptr);
// The boss rex (about 10 long, 4.6 tall): olive with red eyes, a big head and jaw, small arms.
GameObject& buildRex(std::string name = "Rex", Transform* parent = nullptr);

}  // namespace rg
