/*
 * Keeps a character's health and ties it to the motor in both directions. Deal and Heal change
 * Health first and then tell the motor to die or resurrect; OnDead and OnResurrect bring Health
 * and the dead flag in line with the motor's state. Enabling and disabling keep the per-engine
 * registry behind Get up to date.
 */
#include "game/mission/DinoHealth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/core/Culture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "kits/character/CharacterMotor.h"

namespace rg {

namespace {
struct Registry {
    std::unordered_map<const GameObject*, Ref<DinoHealth>> byObject;
};

// Null until a component has first been enabled in this engine, so callers check it.
Registry* registryOf(const GameObject& object) {
    return object.engine().findContext<Registry>();
}

// The limit is the smallest normal positive float, so the 0.001 given by OnResurrect does not
// count as zero.
bool isZero(float health) {
    return std::abs(health) <= std::numeric_limits<float>::min();
}
}  // namespace

DinoHealth* DinoHealth::Get(const GameObject& object) {
    const Registry* registry = registryOf(object);
    if (!registry) return nullptr;
    const auto it = registry->byObject.find(&object);
    return it == registry->byObject.end() ? nullptr : it->second.get();
}

bool DinoHealth::Contains(const GameObject& object) {
    return Get(object) != nullptr;
}

void DinoHealth::awake() {
    motor_.reset(getComponent<CharacterMotor>());
}

void DinoHealth::onEnable() {
    gameObject().engine().context<Registry>().byObject[&gameObject()] = Ref<DinoHealth>(this);
}

void DinoHealth::onDisable() {
    if (Registry* registry = registryOf(gameObject())) registry->byObject.erase(&gameObject());
}

void DinoHealth::lateUpdate() {
    // Without this, regeneration would lift a dead character's health above 0 while its motor
    // stays dead.
    if (dead_) return;
    Health = std::clamp(Health + Regeneration * Time::of(gameObject().engine()).deltaTime(), 0.0f, MaxHealth);
}

void DinoHealth::OnTakenHit(const HitRecord& hit) {
    log::debug("HHH: {} takes a hit of {} damage", gameObject().path(), hit.damage);
    Deal(hit.damage);
}

void DinoHealth::Deal(float amount) {
    if (Health <= 0 || !IsTakingDamage) return;
    // With 30 health and a multiplier of 2, a hit of 20 gives -10, which is clamped to 0 and so
    // kills.
    Health = std::clamp(Health - DamageMultiplier * amount, 0.0f, MaxHealth);
    if (Health <= 0 && motor_) motor_->Die();
}

void DinoHealth::Heal(float amount) {
    Health = std::clamp(Health + amount, 0.0f, MaxHealth);
    if (!isZero(Health) && motor_ && !motor_->IsAlive()) motor_->Resurrect();
}

void DinoHealth::OnDead() {
    Health = 0;
    dead_ = true;
    log::info("Die");
}

void DinoHealth::OnResurrect() {
    dead_ = false;
    // Deal ignores hits at 0 health, so a character revived with none needs a little to be hurt
    // again. Health already restored by Heal is kept.
    if (isZero(Health)) Health = 0.001f;
}

std::string DinoHealth::describe() const {
    return "health=" + formatReal(Health) + "/" + formatReal(MaxHealth) +
           " dead=" + (dead_ ? "true" : "false");
}

}  // namespace rg
