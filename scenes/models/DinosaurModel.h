// DinosaurModel: the dinosaurs' low-poly bodies, facing +Z with their feet at y = 0.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace rg {

// A raptor (about 3.6 long, 2 tall): green with a cream belly and dark stripes. Its parts are
// "body", "head" (with "jaw"), "tail", "leg_left" and "leg_right" (pivoting at the hips), and it
// walks with a DinoGait.
GameObject& buildRaptor(std::string name = "Raptor", Transform* parent = nullptr);

}  // namespace rg
