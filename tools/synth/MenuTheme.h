// MenuTheme: the main menu's music, an adventurous march in D minor that loops (16 bars, 38.4 s).
#pragma once

#include "tools/synth/Sound.h"

namespace rg::synth {

Sound menuTheme();

}  // namespace rg::synth
