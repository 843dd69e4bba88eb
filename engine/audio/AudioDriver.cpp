#include "engine/audio/AudioDriver.h"

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"

namespace rg {
namespace {

std::vector<Ref<AudioDriver>>& drivers() {
    static std::vector<Ref<AudioDriver>> all;
    return all;
}

}  // namespace

AudioDriver& AudioDriver::of(Engine& engine) {
    auto& all = drivers();
    std::erase_if(all, [](const Ref<AudioDriver>& driver) { return !driver; });
    for (const Ref<AudioDriver>& driver : all) {
        if (&driver->gameObject().engine() == &engine) return *driver;
    }
    GameObject& holder = engine.persistentScene().createGameObject("[Audio]");
    holder.setHiddenFromDump(true);
    AudioDriver& driver = holder.addComponent<AudioDriver>();
    all.emplace_back(driver);
    return driver;
}

void AudioDriver::awake() {
    Engine& engine = gameObject().engine();
    hook_ = engine.addPhaseHook(FramePhase::Tweens, [this, &engine] {
        // The sound device is shared: only the engine in charge moves its clock.
        if (Engine::currentOrNull() == &engine) frame(engine.time().unscaledDeltaTime);
    });
}

void AudioDriver::onDestroy() {
    gameObject().engine().removePhaseHook(hook_);
}

void AudioDriver::frame(float realSeconds) {
    AudioBackend& backend = audio::backend();
    backend.setMasterVolume(AudioListener::heardVolume());
    backend.setPaused(AudioListener::paused());
    backend.advance(realSeconds);
}

}  // namespace rg
