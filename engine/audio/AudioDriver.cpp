/*
 * Hands the listener's volume and pause to the engine's backend each frame, then advances it.
 * awake() adds the phase hook and onDestroy() must remove it, because the hook captures this. The
 * backend is looked up every frame, so a replacement is picked up without further wiring.
 */
#include "engine/audio/AudioDriver.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/EngineService.h"
#include "engine/core/GameObject.h"

namespace rg {

AudioDriver& AudioDriver::of(Engine& engine) { return engineService<AudioDriver>(engine, "[Audio]"); }

void AudioDriver::awake() {
    Engine& engine = gameObject().engine();
    hook_ = engine.addSystem(FrameSystem::Audio, [this, &engine] { frame(engine.time().unscaledDeltaTime); });
}

void AudioDriver::onDestroy() {
    gameObject().engine().removePhaseHook(hook_);
}

void AudioDriver::frame(float realSeconds) {
    AudioBackend& backend = audio::backend(gameObject().engine());
    backend.setMasterVolume(AudioListener::heardVolume());
    backend.setPaused(AudioListener::paused());
    backend.advance(realSeconds);
}

}  // namespace rg
