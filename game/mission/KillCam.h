// KillCam: a short replay that follows the bullet of a decisive kill — the one that beats the
// last wave, or downs the last poacher and opens the pad — from the rifle to the target, then
// holds on the target as it falls, the game slowed meanwhile. A tap (or a click or a key) skips
// it; the option "killCam" (MissionOptions) turns it off. The rifle comes off the
// scope for it, and the touch controls are put away until it is over.
//
// States: idle -> asked (the mission wants it; it plays when a shot of the player's killed in
// that same frame — the kill that made the mission ask — else it is done at once) -> flying ->
// holding -> idle. When
// it is over, its camera gives the view back to the player's and the one waiting call runs
// (the end menu, for a won mission).
#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameObject;
class SniperRifle;

class KillCam : public Component {
  public:
    static constexpr const char* kTimeHold = "kill cam";
    static constexpr float kTimeScale = 0.2f;      // the game while it plays
    static constexpr float kFlightSeconds = 1.1f;  // real seconds from the rifle to the target
    static constexpr float kHoldSeconds = 1.3f;    // real seconds on the target

    // --- Set in the scene
    Ref<SniperRifle> rifle;         // the player's: its shots are the ones followed
    Ref<GameObject> camera;         // inactive; tagged "MainCamera" while playing
    Ref<GameObject> playerCamera;   // switched off while playing
    Ref<GameObject> bullet;         // inactive; the bullet in flight
    Ref<GameObject> overlay;        // inactive; the caption and the skip line over the view
    Ref<GameObject> controls;       // the touch controls, put away while it plays

    // The mission wants a kill cam; `then` runs when it is over, or at once when there is none
    // to play (turned off, or no kill of the player's in this frame: a win on the pad).
    void ask(std::function<void()> then);
    bool playing() const { return phase_ == Phase::Flying || phase_ == Phase::Holding; }
    void skip();

    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;
    // `state=flying shot=12.4m`
    std::string describe() const override;

  private:
    enum class Phase { Idle, Asked, Flying, Holding };

    void begin();
    void finish();
    void place(float seconds);

    Phase phase_ = Phase::Idle;
    std::function<void()> then_;
    glm::vec3 from_{0.0f}, to_{0.0f};
    Ref<GameObject> victim_;      // followed as it falls
    bool hidControls_ = false;    // this replay put the controls away and owes them back
    double killAt_ = -1.0e9;  // game time of the player's last killing shot
    double askedAt_ = 0.0;
    float age_ = 0.0f;
};

}  // namespace rg
