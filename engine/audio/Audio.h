// Audio: the backend every source of an engine plays on — a simulated one until the app opens the
// device. Each engine has its own; the calls default to the current engine.
#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SimulatedAudioBackend.h"
#include "engine/core/Engine.h"

namespace rg::audio {

// The backend in use; a SimulatedAudioBackend is made on first use when none was chosen.
AudioBackend& backend(Engine& engine = Engine::current());
// Replaces the backend; what the old one was playing stops with it. Null goes back to a fresh
// simulated one at the next use.
void useBackend(std::unique_ptr<AudioBackend> backend, Engine& engine = Engine::current());
// The backend when it is the simulated one (tests and headless runs ask it what played), else null.
SimulatedAudioBackend* simulated(Engine& engine = Engine::current());
// Plays on the sound device (SDL_mixer) from now on, if one opens; otherwise logs why and keeps
// the backend in use. Returns whether the device opened. The device is the machine's: open it
// in one engine only (the app's).
bool openDevice(Engine& engine = Engine::current());
// Back to a fresh simulated backend, closing the device if it was open.
void closeDevice(Engine& engine = Engine::current());

}  // namespace rg::audio
