/*
 * Keeps one backend slot in each engine's context. backend() fills an empty slot with a simulated
 * backend, so callers always get a usable reference, while openDevice() and closeDevice() swap the
 * slot through useBackend(). A swap destroys the former backend, so a reference from backend()
 * must not be kept across it.
 */
#include "engine/audio/Audio.h"

#include <string>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Log.h"

namespace rg {

VoiceId AudioBackend::newVoiceId() {
    // Starts at 1 because 0 stands for no voice.
    static VoiceId next = 1;
    return next++;
}

namespace audio {
namespace {

struct EngineAudio {
    std::unique_ptr<AudioBackend> backend;
};

std::unique_ptr<AudioBackend>& held(Engine& engine) {
    return engine.context<EngineAudio>().backend;
}

}  // namespace

AudioBackend& backend(Engine& engine) {
    auto& instance = held(engine);
    if (!instance) instance = std::make_unique<SimulatedAudioBackend>();
    return *instance;
}

void useBackend(std::unique_ptr<AudioBackend> replacement, Engine& engine) {
    held(engine) = std::move(replacement);
}

// Asking on an engine whose slot is empty creates the simulated backend and returns it.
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
