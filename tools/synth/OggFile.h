// OggFile: a sound as the bytes of an Ogg Vorbis file (how the music ships: a tenth of the size
// of the same music as WAV).
#pragma once

#include <string>
#include <string_view>

#include "tools/synth/Sound.h"

namespace rg::synth {

// Variable bit rate at `quality` (-0.1..1; 0.4 is about 128 kbit/s for stereo music); the title
// goes in the file's comments. The same sound always gives the same bytes: the stream serial
// number is fixed. Empty when the encoder refuses the settings.
std::string encodeOgg(const Sound& sound, float quality, std::string_view title);

}  // namespace rg::synth
