// KillPop: confirms each kill with a short pop above the crosshair — "HEADSHOT" in gold when the
// killing shot struck the head, "+kill" otherwise — and a chime. It rises a little and fades
// over kSeconds of real time, so a slow motion does not drag it out.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec4.hpp>

namespace rg {

class AudioClip;
class AudioSource;
class GameManager;
class SniperRifle;
class Text;

class KillPop : public Component {
  public:
    static constexpr float kSeconds = 0.9f;
    static constexpr float kRise = 40.0f;         // reference pixels it rises while it shows
    static constexpr double kHeadWindow = 0.25;  // game seconds from a head hit in which a kill is its

    // --- Set in the scene
    Ref<GameManager> game;     // its kills are the ones confirmed
    Ref<SniperRifle> rifle;    // its last hit says head or body
    Ref<Text> label;           // centre-anchored; hidden between pops
    Ref<AudioSource> source;   // plays the chime; on an object that stays active
    glm::vec4 killColour{1.0f};
    glm::vec4 headColour{1.0f};

    void awake() override;
    void lateUpdate() override;
    // `shown="HEADSHOT" kills=3`, `shown=none kills=0`
    std::string describe() const override;

  private:
    void pop(bool head);

    std::shared_ptr<AudioClip> chime_;
    int kills_ = 0;
    float age_ = -1.0f;  // real seconds since the pop; below 0 while none shows
    float baseY_ = 0.0f;
};

}  // namespace rg
