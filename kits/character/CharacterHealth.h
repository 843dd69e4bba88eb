// CharacterHealth: the health of a character the kit moves or arms (a poacher, an "_Enemy"): it
// takes hits, and at 0 the character dies — its listeners hear it, onDied is called and its model
// falls.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "kits/character/HitRecord.h"
#include "kits/character/PoseFall.h"

namespace rg {

class CharacterHealth : public Component {
  public:
    explicit CharacterHealth(float maxHealth = 100.0f);

    // --- Health, always within 0 .. maxHealth
    float health() const { return health_; }
    float maxHealth() const { return maxHealth_; }
    void setMaxHealth(float maxHealth);  // at least 0; health is clamped into the new range
    void setHealth(float health);        // clamped; setting 0 does not kill, a hit does
    bool isDead() const { return dead_; }

    // --- Hits
    // The damage comes off the health (nothing once dead, nothing for a damage that is not a
    // finite number); reaching 0 kills. (deliverHit counts the player's damage, not this.)
    void takeHit(const HitRecord& hit);

    // --- Death
    // Called once, when the character dies; a single handler, replaced by assignment.
    std::function<void()> onDied;

    // `health=40/100 dead=false`
    std::string describe() const override;

  private:
    void die();

    float maxHealth_;
    float health_;
    bool dead_ = false;
    PoseFall fall_;
};

}  // namespace rg
