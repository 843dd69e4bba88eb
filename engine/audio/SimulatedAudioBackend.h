// SimulatedAudioBackend: plays nothing, but keeps time like a sound device and records every voice,
// so tests and headless runs can ask what is playing and what played.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace rg {

class SimulatedAudioBackend final : public AudioBackend {
  public:
    enum class End { StillPlaying, Ended, Stopped };

    // One voice as it was started, and how it finished.
    struct Record {
        VoiceId id = 0;
        std::string clipPath;
        float clipLength = 0.f;
        float volume = 1.f;  // the voice's own volume, last set (the master volume not applied)
        bool loop = false;
        double startedAt = 0.0;  // audio clock seconds
        double endedAt = 0.0;    // audio clock seconds; meaningful once end is not StillPlaying
        End end = End::StillPlaying;
    };

    std::string_view name() const override { return "simulated"; }

    VoiceId start(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;
    float time(VoiceId voice) const override;
    void setMasterVolume(float volume) override { masterVolume_ = volume; }
    void setPaused(bool paused) override { paused_ = paused; }
    void advance(float seconds) override;

    // --- Asking what played
    // Every voice ever started, oldest first.
    const std::vector<Record>& history() const { return history_; }
    // The voices sounding now.
    std::vector<Record> playing() const;
    // Whether a voice of this clip path sounds now.
    bool isPlayingClip(std::string_view clipPath) const;
    // How many voices of this clip path were started so far.
    int startCount(std::string_view clipPath) const;
    // The record of a voice, or null for an id this backend never gave out.
    const Record* find(VoiceId voice) const;
    double clock() const { return clock_; }  // seconds the backend has played (paused time excluded)
    float masterVolume() const { return masterVolume_; }
    bool paused() const { return paused_; }
    // Forgets the history (voices playing now stay in it).
    void clearHistory();

  private:
    Record* findMutable(VoiceId voice);

    std::vector<Record> history_;
    double clock_ = 0.0;
    float masterVolume_ = 1.f;
    bool paused_ = false;
};

}  // namespace rg
