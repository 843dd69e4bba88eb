// InterfaceSounds: what the menus' buttons sound like.
#pragma once

#include "tools/synth/Sound.h"

namespace rg::synth {

Sound buttonClick();   // a short wooden tock with a bright tick on top
Sound cashRegister();  // lever clunk, drawer, the bell and a rattle of coins: ka-ching

}  // namespace rg::synth
