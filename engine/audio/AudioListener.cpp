/*
 * Keeps, for each engine, a list of enabled listeners beside one shared volume and pause flag.
 * Enabling adds a listener and disabling takes it out, while the static calls read and write that
 * same shared record. With the list empty, heardVolume() gives 0 but the stored volume stays as
 * set.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace rg {
namespace {

struct Ears {
    // Not owned: a listener has to leave through onDisable() before it is destroyed.
    std::vector<const AudioListener*> listening;
    float volume = 1.f;
    bool paused = false;
};

Ears& ears() {
    return Engine::current().context<Ears>();
}

}  // namespace

float AudioListener::volume() {
    return ears().volume;
}
void AudioListener::setVolume(float volume) {
    ears().volume = std::clamp(volume, 0.f, 1.f);
}
bool AudioListener::paused() {
    return ears().paused;
}
void AudioListener::setPaused(bool paused) {
    ears().paused = paused;
}
bool AudioListener::anyListening() {
    return !ears().listening.empty();
}
float AudioListener::heardVolume() {
    return anyListening() ? volume() : 0.f;
}

void AudioListener::awake() {
    AudioDriver::of(gameObject().engine());
}

void AudioListener::onEnable() {
    auto& listening = ears().listening;
    if (std::find(listening.begin(), listening.end(), this) == listening.end()) listening.push_back(this);
}

void AudioListener::onDisable() {
    stopListening();
}

void AudioListener::stopListening() {
    std::erase(ears().listening, this);
}

std::string AudioListener::describe() const {
    return isActiveAndEnabled() ? "listening=true" : "listening=false";
}

}  // namespace rg
