/*
 * Hands the listener's state to whichever backend the engine has that frame, so a replaced backend
 * is picked up without re-registering.
 */
#include "engine/audio/AudioDriver.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"

namespace rg {

AudioDriver& AudioDriver::of(Engine& engine) {
    return engine.context<AudioDriver>();
}

AudioDriver::AudioDriver(Engine& engine) : engine_(engine) {
    engine.addSystem(FrameSystem::Audio, [this, &engine] { frame(engine.time().unscaledDeltaTime); });
}

void AudioDriver::frame(float realSeconds) {
    AudioBackend& backend = audio::backend(engine_);
    // Volume and pause go first, so this frame's seconds already pass under them.
    backend.setMasterVolume(AudioListener::heardVolume());
    backend.setPaused(AudioListener::paused());
    backend.advance(realSeconds);
}

}  // namespace rg
