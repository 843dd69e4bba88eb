/*
 * Turns the camera's view into shots and governs when the next one may leave. update() runs the
 * sway, kick, bolt and reload clocks in game time; aimDirection() turns the view by sway plus
 * kick, and fire() sends a shot that way, then starts the bolt wait and the kick, and after the
 * last round the reload. The state is copied into feedback_ for others to read, and onShot_ is
 * sent last, when that copy is up to date.
 */
#include "kits/character/SniperRifle.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/HitDelivery.h"

namespace rg {

namespace {

constexpr float kKickDegreesPerPower = 0.5f;  // a kick power of 6 throws the aim 3 degrees up
constexpr float kKickSeconds = 0.15f;         // the aim settles back in about three times this
constexpr float kKneelSteadies = 0.4f;        // on one knee the sway is this much smaller

// A slow figure the aim wanders along, -1 .. 1 each way: sines of unrelated rates, so it never
// settles into a loop the player can time.
glm::vec2 swayFigure(float t) {
    // The weights of each pair add up to 1, which keeps both axes within -1 to 1.
    return {0.6f * std::sin(0.9f * t) + 0.4f * std::sin(2.3f * t + 1.1f),
            0.6f * std::sin(1.3f * t + 0.5f) + 0.4f * std::sin(2.9f * t + 2.0f)};
}

const char* resultName(ShotResult result) {
    switch (result) {
        case ShotResult::None:
            return "None";
        case ShotResult::Miss:
            return "Miss";
        case ShotResult::Scenery:
            return "Scenery";
        case ShotResult::Body:
            return "Body";
        case ShotResult::Head:
            return "Head";
    }
    return "None";
}

}  // namespace

SniperRifle::SniperRifle(const RifleSpec& spec) {
    setSpec(spec);
}

// Kick and sway run on over a change of rifle. A clip size of 0 or less leaves no rounds, and
// canFire() then stays false, as only a shot starts a reload.
void SniperRifle::setSpec(const RifleSpec& spec) {
    spec_ = spec;
    ammo_ = std::max(spec_.clipSize, 0);
    reloading_ = false;
    reloadElapsed_ = 0.0f;
    cycleLeft_ = 0.0f;
    refreshFeedback();
}

void SniperRifle::setCamera(Camera* camera) {
    camera_ = camera;
}

Camera* SniperRifle::camera() const {
    return camera_ ? camera_.get() : Camera::main();
}

void SniperRifle::setScoped(bool scoped) {
    scoped_ = scoped;
    if (motor_) motor_->setAiming(scoped);
    feedback_.scoped = scoped;
}

float SniperRifle::swayAmplitude() const {
    const float steadiness = std::clamp(spec_.stability, 0.0f, 100.0f) / 100.0f;
    const float kneel = motor_ ? motor_->kneelWeight() : 0.0f;
    // Stability 60 with the character fully on one knee: 1.5 x 0.4 x 0.6 = 0.36 degrees each way.
    return kMaxSwayDegrees * (1.0f - steadiness) * (1.0f - kKneelSteadies * kneel);
}

glm::vec2 SniperRifle::aimOffset() const {
    return swayFigure(swayClock_) * swayAmplitude() +
           glm::vec2(0.0f, kick_ * std::max(spec_.kickPower, 0.0f) * kKickDegreesPerPower);
}

glm::vec3 SniperRifle::aimDirection() const {
    const Camera* eye = camera();
    const glm::quat view = eye ? eye->transform().rotation() : transform().rotation();
    const glm::vec2 offset = aimOffset();
    // The offset multiplies on the right of the view, so it turns about the camera's own axes;
    // negative pitch is up.
    return glm::normalize(view * Transform::euler({-offset.y, offset.x, 0.0f}) * glm::vec3(0.0f, 0.0f, 1.0f));
}

glm::vec2 SniperRifle::aimPoint() const {
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const Camera* eye = camera();
    if (!eye) return screen * 0.5f;
    // Any point along the aim ray from the eye lands on the same pixel, so one unit ahead serves.
    // Without a positive depth the screen's centre stands in.
    const glm::vec3 p = eye->worldToScreenPoint(eye->transform().position() + aimDirection(), screen);
    return p.z > 0.0f ? glm::vec2(p) : screen * 0.5f;
}

bool SniperRifle::canFire() const {
    if (ammo_ <= 0 || reloading_ || cycleLeft_ > 0.0f) return false;
    if (motor_ && !motor_->IsAlive()) return false;
    return camera() != nullptr;
}

Shot SniperRifle::shotAlong(const glm::vec3& direction) const {
    Shot shot;
    const Camera* eye = camera();
    shot.origin = eye ? eye->transform().position() : transform().position();
    shot.direction = direction;
    shot.range = spec_.range;
    shot.damage = spec_.damage;
    shot.headMultiplier = spec_.headMultiplier;
    shot.bulletSpeed = spec_.bulletSpeed;
    shot.mask = spec_.mask;
    // The ray may start behind the body, over the shoulder; naming the character's root lets it
    // pass through the character's own colliders.
    shot.shooter = characterRootOf(gameObject());
    return shot;
}

ShotOutcome SniperRifle::fire() {
    if (!canFire()) return {};
    // The shot leaves before the kick is set to 1, so it feels only what is left of earlier kicks.
    const ShotOutcome outcome = fireShot(gameObject().engine(), shotAlong(aimDirection()));

    --ammo_;
    // A fireRate of 2 keeps the bolt busy for 0.5 seconds; 0 or less means no wait.
    cycleLeft_ = spec_.fireRate > 0.0f ? 1.0f / spec_.fireRate : 0.0f;
    kick_ = 1.0f;
    if (ammo_ == 0) {
        reloading_ = true;
        reloadElapsed_ = 0.0f;
    }
    feedback_.lastResult = outcome.result;
    feedback_.lastShotTime = Time::of(gameObject().engine()).timeAsDouble();
    if (outcome.result == ShotResult::Body || outcome.result == ShotResult::Head)
        feedback_.lastHitTime = feedback_.lastShotTime;
    refreshFeedback();
    // Worked out after the new kick, so the aim point jumps with the shot; refreshFeedback() does
    // not set it.
    feedback_.aimPoint = aimPoint();
    onShot_.invoke(outcome);
    return outcome;
}

void SniperRifle::awake() {
    motor_ = getComponentInParent<CharacterMotor>();
    // setScoped() may have run before the motor was found, so the zoom state is passed on here.
    if (motor_) motor_->setAiming(scoped_);
    refreshFeedback();
}

void SniperRifle::update() {
    const float dt = Time::of(gameObject().engine()).deltaTime();
    swayClock_ += dt;
    cycleLeft_ = std::max(cycleLeft_ - dt, 0.0f);
    // Exponential, so the decay does not depend on the frame rate: after 0.45 seconds about 5
    // percent of the kick is left.
    kick_ *= std::exp(-dt / kKickSeconds);
    if (kick_ < 1e-2f) kick_ = 0.0f;  // settled: below a hundredth of a degree per power
    if (reloading_) {
        reloadElapsed_ += dt;
        if (reloadElapsed_ >= spec_.reloadTime) {
            reloading_ = false;
            ammo_ = std::max(spec_.clipSize, 0);
        }
    }
    refreshFeedback();
    feedback_.aimPoint = aimPoint();
}

void SniperRifle::refreshFeedback() {
    feedback_.recoil = kick_;
    feedback_.ammoInClip = ammo_;
    feedback_.clipSize = std::max(spec_.clipSize, 0);
    feedback_.reloading = reloading_;
    feedback_.reloadProgress = !reloading_               ? 1.0f
                               : spec_.reloadTime > 0.0f ? std::min(reloadElapsed_ / spec_.reloadTime, 1.0f)
                                                         : 1.0f;
    const float cycleSeconds = spec_.fireRate > 0.0f ? 1.0f / spec_.fireRate : 0.0f;
    // With a fireRate of 2 and 0.2 seconds left this is 1 - 0.2 / 0.5 = 0.6; at 1 the bolt is
    // worked.
    feedback_.boltCycle = cycleSeconds > 0.0f ? 1.0f - cycleLeft_ / cycleSeconds : 1.0f;
    feedback_.scoped = scoped_;
}

std::string SniperRifle::describe() const {
    return fmt::format("ammo={}/{} reloading={} scoped={} last={}", ammo_, std::max(spec_.clipSize, 0),
                       reloading_, scoped_, resultName(feedback_.lastResult));
}

}  // namespace rg
