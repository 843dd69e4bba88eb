// ImpactSounds: things hitting things.
#pragma once

#include "tools/synth/Sound.h"

namespace rg::synth {

Sound carCrash();  // a heavy thud, crumpling metal, panels ringing and glass falling
Sound fleshHit();  // a bullet striking a body: a dull thump and a wet slap
Sound bite();      // jaws snapping shut: teeth clacking, then the crunch

}  // namespace rg::synth
