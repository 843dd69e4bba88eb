// Stings: the short pieces of music that mark a moment — starting a mission, winning, losing.
#pragma once

#include "tools/synth/Sound.h"

namespace rg::synth {

Sound menuStartJingle();     // a mission chosen in the menu: a horn call rising to D major
Sound missionStartJingle();  // the go inside a mission: a snare roll into an E major hit
Sound winSting();            // a fanfare that lands on a bright E major chord
Sound loseSting();           // a slow fall to a low E minor chord

}  // namespace rg::synth
