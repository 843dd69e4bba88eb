// CreatureSounds: the dinosaurs' calls, each unmistakable: the raptor shrieks high and fast, the
// triceratops bellows low and hollow, the rex roars deep, rough and long.
#pragma once

#include "tools/synth/Sound.h"

namespace rg::synth {

Sound raptorShriek();
Sound triceratopsBellow();
Sound rexRoar();

}  // namespace rg::synth
