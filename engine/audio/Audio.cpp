/*
 * Keeps one audio backend per engine, in the engine's context. Every change goes through
 * useBackend: the first call to backend, and the moves to and from the sound device. That way
 * voice ids carry on across each swap.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <string>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Log.h"

namespace rg {

void AudioBackend::continueVoiceIdsFrom(VoiceId first) {
    // Taking the larger value means the count can only move forward.
    nextVoiceId_ = std::max(nextVoiceId_, first);
}

namespace audio {
namespace {

struct EngineAudio {
    std::unique_ptr<AudioBackend> backend;
    VoiceId nextVoiceId = 1;  // past every id a backend of this engine has given
};

}  // namespace

AudioBackend& backend(Engine& engine) {
    EngineAudio& audio = engine.context<EngineAudio>();
    if (!audio.backend) useBackend(std::make_unique<SimulatedAudioBackend>(), engine);
    return *audio.backend;
}

void useBackend(std::unique_ptr<AudioBackend> replacement, Engine& engine) {
    EngineAudio& audio = engine.context<EngineAudio>();
    // Read before the old backend is destroyed below. If it would next give 8, the new one starts
    // no lower than 8, so an id still held from before is not given to another voice.
    if (audio.backend) audio.nextVoiceId = std::max(audio.nextVoiceId, audio.backend->nextVoiceId());
    if (replacement) replacement->continueVoiceIdsFrom(audio.nextVoiceId);
    audio.backend = std::move(replacement);
}

SimulatedAudioBackend* simulated(Engine& engine) {
    return dynamic_cast<SimulatedAudioBackend*>(&backend(engine));
}

bool openDevice(Engine& engine) {
    std::string error;
    std::unique_ptr<MixerAudioBackend> device = MixerAudioBackend::open(error);
    if (!device) {
        log::warn("No sound device ({}); sound is simulated", error);
        return false;
    }
    log::info("Sound plays on {}", device->name());
    useBackend(std::move(device), engine);
    return true;
}

void closeDevice(Engine& engine) {
    useBackend(std::make_unique<SimulatedAudioBackend>(), engine);
}

}  // namespace audio
}  // namespace rg
