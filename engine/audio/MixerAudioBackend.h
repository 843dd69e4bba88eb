// MixerAudioBackend: plays sound on the device through SDL_mixer, each voice a chunk on a channel.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace rg {

class MixerAudioBackend final : public AudioBackend {
  public:
    // Opens the sound device; null (with `error` set) when there is none to open.
    static std::unique_ptr<MixerAudioBackend> open(std::string& error);
    ~MixerAudioBackend() override;

    std::string_view name() const override { return "SDL_mixer"; }

    VoiceId start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;
    float time(VoiceId voice) const override;
    void setMasterVolume(float volume) override;
    void setPaused(bool paused) override;
    void advance(float seconds) override;

  private:
    MixerAudioBackend() = default;

    // What runs on one channel. SDL_mixer reuses channels, so a voice is playing only while its
    // channel still holds it.
    struct Voice {
        VoiceId id = 0;
        float volume = 1.f;
        float length = 0.f;
        bool loop = false;
        double startedAt = 0.0;
    };

    Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip);
    int playOnFreeChannel(Mix_Chunk* chunk, bool loop);
    const Voice* voiceOnChannel(VoiceId voice, int* channel = nullptr) const;
    void applyVolume(int channel);

    // Chunks decoded once per clip; the clip is kept alive with its chunk.
    struct CachedChunk {
        std::shared_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };
    std::map<const AudioClip*, CachedChunk> chunks_;
    std::vector<Voice> channels_;  // by channel number
    double clock_ = 0.0;
    float masterVolume_ = 1.f;
    bool paused_ = false;
};

}  // namespace rg
