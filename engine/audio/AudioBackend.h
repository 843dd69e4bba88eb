// AudioBackend: what plays the sound. Sources start voices on it; the app picks the backend.
//
// A voice is one clip sounding, started by a source's play() or playOneShot(). An engine's voice
// ids are never reused, not even by its next backend (audio::useBackend carries the count over),
// so a source holding the id of a voice that ended (or of a backend that was replaced) simply
// reads it as not playing.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace rg {

class AudioClip;

using VoiceId = std::uint64_t;  // 0 is no voice

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual std::string_view name() const = 0;

    // --- Voices
    // Starts the clip from its beginning at volume 0..1; returns 0 when it cannot be played.
    virtual VoiceId start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    // Seconds into the clip (within the current pass for a looping voice); 0 for a voice not playing.
    virtual float time(VoiceId voice) const = 0;

    // --- Everything at once (the listener)
    virtual void setMasterVolume(float volume) = 0;  // 0..1, multiplies every voice
    virtual void setPaused(bool paused) = 0;         // holds every voice where it is

    // Called once a frame with the frame's unscaled seconds: sound plays in real time, whatever
    // the game's time scale.
    virtual void advance(float seconds) = 0;

    // --- Voice ids
    VoiceId nextVoiceId() const { return nextVoiceId_; }
    // Numbers the voices from `first` on, unless this backend is past it already.
    void continueVoiceIdsFrom(VoiceId first);

  protected:
    VoiceId newVoiceId() { return nextVoiceId_++; }

  private:
    VoiceId nextVoiceId_ = 1;
};

}  // namespace rg
