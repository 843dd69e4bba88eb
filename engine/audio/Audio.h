// Audio: the backend every source plays on — a simulated one until the app opens the device.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SimulatedAudioBackend.h"

namespace rg::audio {

// The backend in use; a SimulatedAudioBackend is made on first use when none was chosen.
AudioBackend& backend();
// Replaces the backend; what the old one was playing stops with it.
void useBackend(std::unique_ptr<AudioBackend> backend);
// The backend when it is the simulated one (tests and headless runs ask it what played), else null.
SimulatedAudioBackend* simulated();
// Plays on the sound device (SDL_mixer) from now on, if one opens; otherwise logs why and keeps
// the backend in use. Returns whether the device opened.
bool openDevice();
// Back to a fresh simulated backend, closing the device if it was open.
void closeDevice();

}  // namespace rg::audio
