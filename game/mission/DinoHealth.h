// DinoHealth: health for a character the kit's motor moves (the player, or a dinosaur given a
// motor): a maximum, regeneration, a damage multiplier, death and return through the motor, and
// an engine-wide registry from object to component. On the player (tag "Player") every hit also
// adds to the mission's damage-taken total, even one it then ignores.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "kits/character/HealthListener.h"

namespace rg {

class CharacterMotor;
class GameObject;

class DinoHealth : public HealthListener {
  public:
    float Health = 100;  // kept within 0 .. MaxHealth
    float MaxHealth = 100;
    float Regeneration = 0;      // health regained per second while alive
    float DamageMultiplier = 1;  // factor on incoming damage
    bool IsTakingDamage = true;  // false: damage is ignored

    // --- The registry: one entry per enabled component (the latest on an object wins)
    static DinoHealth* Get(const GameObject& object);  // null for an object without one
    static bool Contains(const GameObject& object);

    // --- Health
    void OnTakenHit(const HitRecord& hit) override;
    // Takes amount x DamageMultiplier off; at 0 the motor (if any) is told to die. Ignored while
    // at 0 or not taking damage.
    void Deal(float amount);
    // Adds health; with some health back a dead motor is told to come back.
    void Heal(float amount);

    // --- The motor's notices
    void OnDead() override;       // health 0
    void OnResurrect() override;  // at least 0.001 health

    void awake() override;  // takes the motor on its own object, if there is one
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;  // regeneration
    // `health=80/100 dead=false`
    std::string describe() const override;

  private:
    Ref<CharacterMotor> motor_;
    bool dead_ = false;
};

}  // namespace rg
