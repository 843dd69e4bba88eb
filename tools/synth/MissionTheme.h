// MissionTheme: the music of a mission, a driving piece in E minor on the beat of a train —
// steam puffs in sixteenths, wheels clacking over rail joints — that loops (24 bars, 45.7 s).
#pragma once

#include "tools/synth/Sound.h"

namespace rg::synth {

Sound missionTheme();

}  // namespace rg::synth
