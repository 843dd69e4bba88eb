/*
 * Turns the hit that empties a character's health into a single death. Only takeHit() leads to
 * die(); the setters just move the number within its range. Once dead_ is set nothing here clears
 * it, so raising the health afterwards does not revive the character.
 */
#include "kits/character/CharacterHealth.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/HealthListener.h"

namespace rg {

CharacterHealth::CharacterHealth(float maxHealth)
    : maxHealth_(std::max(maxHealth, 0.0f)), health_(maxHealth_) {}

void CharacterHealth::setMaxHealth(float maxHealth) {
    maxHealth_ = std::max(maxHealth, 0.0f);
    health_ = std::clamp(health_, 0.0f, maxHealth_);
}

void CharacterHealth::setHealth(float health) {
    health_ = std::clamp(health, 0.0f, maxHealth_);
}

void CharacterHealth::takeHit(const HitRecord& hit) {
    // A NaN would stick in health_, and no later comparison with 0 could then kill.
    if (dead_ || !std::isfinite(hit.damage)) return;
    health_ = std::clamp(health_ - hit.damage, 0.0f, maxHealth_);
    if (health_ <= 0.0f) die();
}

void CharacterHealth::die() {
    // Set before the listeners run, so a hit delivered from inside one cannot start a second
    // death.
    dead_ = true;
    health_ = 0.0f;
    // A character with a motor dies through it, which tells the listeners and lays the model down;
    // one without tells them itself.
    if (CharacterMotor* motor = getComponent<CharacterMotor>()) {
        motor->Die();
    } else {
        for (HealthListener* listener : gameObject().getComponents<HealthListener>()) listener->OnDead();
        fall_.start(*this, 1.0f);
    }
    if (onDied) onDied();
}

std::string CharacterHealth::describe() const {
    return fmt::format("health={:g}/{:g} dead={}", health_, maxHealth_, dead_);
}

}  // namespace rg
