// MissionSounds: the sounds of the fight that come from the player's side — the rifle's shot, the
// thud of a hit and the ding of a head shot, the scope's whirr, the reload, the poachers' bullets
// flying past — and the win or lose sting when the mission ends. The dinosaurs cry and bite on
// their own sources (DinoAttack); the music is the sound manager's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class AudioClip;
class AudioSource;
class EnemyRifle;
class GameObject;
class SniperRifle;

class MissionSounds : public Component {
  public:
    struct Parts {
        Ref<SniperRifle> rifle;
        std::vector<Ref<EnemyRifle>> poachers;
        Ref<GameObject> successMenu, failMenu;
    };
    explicit MissionSounds(Parts parts);

    void awake() override;  // loads the clips and listens to the guns
    void lateUpdate() override;
    // `last="InGame Sounds/sfx_rifle shot"`
    std::string describe() const override;

  private:
    void play(const std::shared_ptr<AudioClip>& clip, float volume = 1.0f);

    Parts parts_;
    Ref<AudioSource> source_;
    std::shared_ptr<AudioClip> shot_, hit_, headShot_, zoom_, reload_, bullet_, win_, lose_;
    bool scoped_ = false;
    bool reloading_ = false;
    bool ended_ = false;
    std::string last_;
};

}  // namespace rg
