// AudioSource: plays clips from an object — one clip of its own (play/stop) and any number of
// one-shots over it.
//
// A source sounds only while its object is active and it is enabled: deactivating stops it,
// and play() on an inactive source is ignored (logged). What reaches the ears is scaled by
// the listener (AudioListener).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace rg {

class AudioClip;

class AudioSource final : public Component {
  public:
    // --- Settings
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<AudioClip> clip);  // stops the old clip if it was playing
    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to 0..1; applies at once to what is playing
    bool loop() const { return loop_; }
    void setLoop(bool loop);  // taken up by the next play()
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }  // plays the clip each time it is enabled

    // --- Playing
    void play();  // the clip from its start, replacing what the clip was playing; one-shots go on
    // Plays a clip once at volume × volumeScale, over whatever else this source plays.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.f);
    void stop();  // the clip and every one-shot
    // Whether the clip or a one-shot still sounds.
    bool isPlaying() const;
    // Seconds into the clip (within the current pass when looping); 0 when it is not playing.
    float time() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    std::string describe() const override;

  private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    bool canPlay(const char* what) const;
    void forgetEndedOneShots();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace rg
