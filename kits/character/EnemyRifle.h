// EnemyRifle: an armed poacher's gun. The poacher turns to its target (the player), and once it
// faces it waits its reaction delay, then fires every fireInterval with some spread while the
// target stays alive and within range. Its shots are counted and deliver hits like the player's.
// Put it on the poacher's root, beside its CharacterHealth; it stops when that health is dead.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsQuery.h"
#include "kits/character/Shot.h"

namespace rg {

class CharacterHealth;

class EnemyRifle : public Component {
  public:
    float damage = 6.0f;  // per hit on the body (a head hit counts headMultiplier times)
    float headMultiplier = 2.0f;
    float range = 150.0f;        // world units; a target further away is not engaged
    float reactionDelay = 1.2f;  // seconds between facing the target and the first shot
    float fireInterval = 2.5f;   // seconds between shots after that
    float spreadDegrees = 2.0f;  // a shot leaves up to this far off the line to the target
    float turnSpeed = 150.0f;    // degrees per second the poacher turns
    float bulletSpeed = 700.0f;  // world units per second
    float targetHeight = 1.3f;   // aimed this high above the target's feet (the chest)
    LayerMask mask = kAllLayers;

    // The engine's random stream every poacher's spread is drawn from (engine/core/Random.h).
    static constexpr const char* kRandomPurpose = "poacher spread";

    // --- Target: this one, or the first active object tagged "Player" (looked for each second)
    void setTarget(Transform* target) { target_ = target; }
    Transform* target() const { return target_.get(); }

    // --- State
    bool engaged() const { return facedAt_ >= 0.0; }         // facing a live target within range
    Event<const ShotOutcome&>& onShot() { return onShot_; }  // after each shot

    void awake() override;
    void update() override;
    // `engaged=true target=Player`
    std::string describe() const override;

  private:
    bool targetAlive(const GameObject& target) const;
    Transform* findTarget(float dt);
    void shootAt(const Transform& target);
    void raiseRifle(float target, float dt);

    Ref<Transform> target_;
    Ref<CharacterHealth> health_;
    Ref<Transform> muzzle_;
    Ref<Component> pose_;    // the model's CharacterPose
    double facedAt_ = -1.0;  // game time the poacher came to face its target; -1 while it does not
    double nextShotAt_ = 0.0;
    float lookAgainIn_ = 0.0f;
    float aim_ = 0.0f;
    Event<const ShotOutcome&> onShot_;
};

}  // namespace rg
