// ShotEffects: what the player's rifle itself does on a shot — a flash at the muzzle, a thin trail
// of smoke drifting off the muzzle for a moment after it, and the bolt worked through the rifle's
// cycle (1 / fireRate seconds): lifted, drawn back — throwing the spent case out of the
// "bullet_case" port to the right — pushed home and turned down.
//
//   Shot Effects/{Cases/Case 1..kCases, Smoke/Puff 1..kPuffs}   (in the world)
//   <rifle parts>/Flash                                          (on the rifle, at its muzzle)
//
// The pools are built once and reused, oldest first; cases and smoke are hidden while the scope
// is up, where they would cloud the glass.
#pragma once

#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameObject;
class SniperRifle;
class Transform;
struct ShotOutcome;

class ShotEffects : public Component {
  public:
    static constexpr int kCases = 4;
    static constexpr int kPuffs = 16;
    static constexpr float kCaseSeconds = 1.0f;
    static constexpr float kPuffSeconds = 0.9f;
    static constexpr float kTrailSeconds = 0.45f;  // puffs leave the muzzle this long after a shot
    static constexpr float kPuffEvery = 0.035f;
    // The part of the bolt's cycle at which it is fully back and the case flies.
    static constexpr float kEjectAt = 0.5f;
    static constexpr float kBoltLiftDegrees = 65.0f;
    static constexpr float kBoltTravel = 0.07f;

    // `parts` is the rifle model's "sniper<N>" (MissionRifle).
    ShotEffects(SniperRifle& rifle, GameObject& parts);

    int casesFlying() const;
    int puffsShown() const;
    bool flashShown() const;

    void awake() override;  // builds the pools and listens to the rifle
    void update() override;
    // `flash=false cases=1 puffs=7 bolt=0.62`
    std::string describe() const override;

  private:
    struct Flying {
        Ref<GameObject> object;
        glm::vec3 at{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        bool live = false;

        void launch(glm::vec3 from, glm::vec3 speed);  // shown at `from`, flying at `speed`
        // Ages it by dt and moves it on; false, and hidden, once `life` seconds are over.
        bool fly(float dt, float life);
    };
    void shot(const ShotOutcome& outcome);
    void eject();
    void puff();
    void moveCases(float dt);
    void movePuffs(float dt);
    Transform* muzzle() const;  // the shown brake's "muzzle"

    Ref<SniperRifle> rifle_;
    Ref<GameObject> parts_;
    Ref<GameObject> world_;  // Shot Effects
    Ref<GameObject> flash_;
    Ref<Transform> bolt_;
    Ref<Transform> casePort_;
    glm::vec3 boltRest_{0.0f};
    std::array<Flying, kCases> cases_;
    std::array<Flying, kPuffs> puffs_;
    int nextCase_ = 0;
    int nextPuff_ = 0;
    bool ejectPending_ = false;
    float trailLeft_ = 0.0f;
    float sincePuff_ = 0.0f;
};

}  // namespace rg
