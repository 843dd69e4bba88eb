/*
 * Turns play, stop and volume calls into voices on the engine's audio backend. One voice id is
 * kept for the source's own clip, and a list of ids with their scales for the one-shots. Enabling
 * may start the clip, while disabling and destroying both go through stop(), which silences all of
 * them and forgets the ids.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace rg {

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves its voice playing.
    if (clip == clip_) return;
    audio::backend(gameObject().engine()).stop(voice_);
    voice_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    AudioBackend& backend = audio::backend(gameObject().engine());
    backend.setVolume(voice_, volume_);
    // Rescaled from the stored scale, so repeated changes don't add up: at scale 0.5, a source
    // volume of 0.4 gives 0.2.
    for (const OneShot& shot : oneShots_) backend.setVolume(shot.voice, volume_ * shot.volumeScale);
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
}

bool AudioSource::canPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    log::warn("AudioSource {}: {} ignored: the source is not active", gameObject().path(), what);
    return false;
}

void AudioSource::play() {
    if (!clip_ || !canPlay("play")) return;
    AudioBackend& backend = audio::backend(gameObject().engine());
    // The old voice must stop first, as its id is about to be overwritten and could not be stopped
    // later.
    backend.stop(voice_);
    voice_ = backend.start(clip_, volume_, loop_);
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip || !canPlay("playOneShot")) return;
    // Pruning here keeps the list from growing with every one-shot played.
    forgetEndedOneShots();
    const float scale = std::max(volumeScale, 0.f);
    // An id of 0 means no voice was started, so nothing is stored. Volume 0.8 at scale 2 starts
    // clamped to 1, but the scale kept is still 2.
    if (VoiceId voice =
            audio::backend(gameObject().engine()).start(clip, std::clamp(volume_ * scale, 0.f, 1.f), false)) {
        oneShots_.push_back(OneShot{voice, scale});
    }
}

void AudioSource::stop() {
    AudioBackend& backend = audio::backend(gameObject().engine());
    backend.stop(voice_);
    voice_ = 0;
    for (const OneShot& shot : oneShots_) backend.stop(shot.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const AudioBackend& backend = audio::backend(gameObject().engine());
    return backend.isPlaying(voice_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& shot) { return backend.isPlaying(shot.voice); });
}

float AudioSource::time() const {
    return audio::backend(gameObject().engine()).time(voice_);
}

void AudioSource::forgetEndedOneShots() {
    const AudioBackend& backend = audio::backend(gameObject().engine());
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !backend.isPlaying(shot.voice); });
}

void AudioSource::onEnable() {
    AudioDriver::of(gameObject().engine());
    if (playOnAwake_) play();
}

void AudioSource::onDisable() {
    stop();
}
void AudioSource::onDestroy() {
    stop();
}

std::string AudioSource::describe() const {
    char volume[16];
    std::snprintf(volume, sizeof volume, "%g", static_cast<double>(volume_));
    std::string text = "clip=\"" + (clip_ ? clip_->path() : std::string()) + "\" volume=" + volume;
    if (loop_) text += " loop=true";
    text += isPlaying() ? " playing=true" : " playing=false";
    return text;
}

}  // namespace rg
