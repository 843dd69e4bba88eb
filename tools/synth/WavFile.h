// WavFile: a sound as the bytes of a 16-bit PCM WAV file (how short effects ship).
#pragma once

#include <string>

#include "tools/synth/Sound.h"

namespace rg::synth {

// Samples are rounded to 16 bits; anything past full scale is clamped (normalised clips never are).
std::string encodeWav(const Sound& sound);

}  // namespace rg::synth
