#include "engine/audio/Audio.h"

#include <string>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Log.h"

namespace rg {

VoiceId AudioBackend::newVoiceId() {
    static VoiceId next = 1;
    return next++;
}

namespace audio {
namespace {

std::unique_ptr<AudioBackend>& current() {
    static std::unique_ptr<AudioBackend> instance;
    return instance;
}

}  // namespace

AudioBackend& backend() {
    auto& instance = current();
    if (!instance) instance = std::make_unique<SimulatedAudioBackend>();
    return *instance;
}

void useBackend(std::unique_ptr<AudioBackend> replacement) {
    current() = std::move(replacement);
}

SimulatedAudioBackend* simulated() {
    return dynamic_cast<SimulatedAudioBackend*>(&backend());
}

bool openDevice() {
    std::string error;
    std::unique_ptr<MixerAudioBackend> device = MixerAudioBackend::open(&error);
    if (!device) {
        log::warn("No sound device ({}); sound is simulated", error);
        return false;
    }
    log::info("Sound plays on {}", device->name());
    useBackend(std::move(device));
    return true;
}

void closeDevice() {
    useBackend(std::make_unique<SimulatedAudioBackend>());
}

}  // namespace audio
}  // namespace rg
