// Clip: a recipe made into the bytes the game loads — synthesised, tidied, brought to its level
// and encoded.
#pragma once

#include <string>

#include "tools/synth/Catalogue.h"
#include "tools/synth/Loudness.h"

namespace rg::synth {

struct Clip {
    std::string file;   // the file under Resources/: the path and the extension
    std::string bytes;  // the file's contents
    double seconds = 0.0;
    Level level;             // as stored (before encoding)
    double limitedDb = 0.0;  // the deepest peak reduction normalising needed
};

Clip makeClip(const Recipe& recipe);

// The tidying every effect gets before it is levelled: no constant offset, a start that rises
// from silence, and an end that stops where the sound has died away (60 dB under its peak),
// faded over the last 10 ms.
void tidyEffect(Sound& sound);

}  // namespace rg::synth
