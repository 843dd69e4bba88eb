/*
 * Turns the rifle's feedback into visible motion. A shot only raises flags and timers in shot();
 * update() then reads the bolt cycle and the flash strength, poses the bolt, and launches cases
 * and puffs from fixed pools when their moment comes. Launched pieces live under a separate world
 * root, so they don't follow the rifle as it moves. awake() must have run first, since it finds
 * the parts and fills the pools.
 */
#include "game/world/ShotEffects.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "game/mission/GroundProbe.h"
#include "game/world/Palette.h"
#include "kits/character/SniperRifle.h"

namespace rg {

namespace {

constexpr float kGravity = 9.8f;
constexpr float kCaseSpeedRight = 1.8f;
constexpr float kCaseSpeedUp = 2.2f;
constexpr float kCaseSpinDegrees = 1400.0f;  // a second
constexpr float kPuffRise = 0.35f;           // metres a second
constexpr float kPuffSize = 0.035f;          // at its biggest, as a fraction of its mesh
constexpr float kSmokeDrag = 0.25f;          // how much of the streaming wind carries the smoke
constexpr float kFlashLength = 0.22f;

// 0 before `from`, 1 after `to`, smooth between.
float phase(float c, float from, float to) {
    const float t = std::clamp((c - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The bolt's lift (degrees) and draw (along -Z) at cycle point c (0 shot .. 1 ready): held
// through the recoil, then up, back, home and down.
struct BoltPose {
    float lift = 0.0f;
    float draw = 0.0f;
};

BoltPose boltPose(float cycle) {
    const float up = phase(cycle, 0.1f, 0.3f) - phase(cycle, 0.75f, 0.92f);
    const float back = phase(cycle, 0.3f, ShotEffects::kEjectAt) - phase(cycle, 0.55f, 0.75f);
    return {ShotEffects::kBoltLiftDegrees * up, ShotEffects::kBoltTravel * back};
}

MeshBuilder flashMesh() {
    MeshBuilder b;
    const glm::vec4 core = rgb(0xFFF1B8);
    const glm::vec4 tongue = rgb(0xFFB347);
    b.cone(0.035f, kFlashLength, 7, tongue, Place{{0, 0, kFlashLength * 0.5f}, {90, 0, 0}});
    b.sphere(0.04f, 6, 4, core, Place{{0, 0, 0.02f}});
    for (float roll : {0.0f, 60.0f, 120.0f})
        b.box({0.16f, 0.012f, 0.012f}, tongue, Place{{0, 0, 0.03f}, {0, 0, roll}});
    return b;
}

}  // namespace

// Restarts the slot whatever state it was in, so a piece still in flight can be taken over by a
// newer one.
void ShotEffects::Flying::launch(glm::vec3 from, glm::vec3 speed) {
    at = from;
    velocity = speed;
    age = 0.0f;
    live = true;
    object->transform().setPosition(at);
    object->setActive(true);
}

// Moves only `at`; the caller writes it to the transform, after adding anything of its own such as
// the wind.
bool ShotEffects::Flying::fly(float dt, float life) {
    age += dt;
    if (age >= life) {
        live = false;
        object->setActive(false);
        return false;
    }
    at += velocity * dt;
    return true;
}

ShotEffects::ShotEffects(SniperRifle& rifle, GameObject& parts) : rifle_(&rifle), parts_(&parts) {}

void ShotEffects::awake() {
    // Without the parts nothing is built and the rifle isn't listened to, so the later methods
    // find empty references and do nothing.
    if (!parts_) return;
    if (GameObject* bolt = parts_->find("bolt")) {
        bolt_ = bolt->transform();
        // The bolt's built position is kept because update() places the draw relative to it.
        boltRest_ = bolt->transform().localPosition();
    }
    const auto glow = std::make_shared<const Material>(
        Material{"Muzzle flash", glm::vec4(1.0f), glm::vec3(1.0f, 0.75f, 0.35f), true});
    GameObject& flash = addPart(*parts_, "Flash", flashMesh(), {}, glow);
    flash.setActive(false);
    flash_ = flash;
    GameObject& world = createGameObject("Shot Effects");
    world_ = world;
    GameObject* port = parts_->find("bullet_case");
    if (port) casePort_ = port->transform();
    // Cases borrow the mesh and material of the model's own round. Without that look they become
    // empty groups, and without the port eject() launches none.
    const MeshRenderer* caseLook = port ? port->getComponent<MeshRenderer>() : nullptr;
    GameObject& cases = addGroup(world, "Cases");
    for (int i = 0; i < kCases; ++i) {
        GameObject& c = caseLook ? addPart(cases, "Case " + std::to_string(i + 1), caseLook->mesh(), {},
                                           caseLook->material())
                                 : addGroup(cases, "Case " + std::to_string(i + 1));
        c.setActive(false);
        cases_[static_cast<std::size_t>(i)].object = c;
    }
    const MeshPtr smoke = MeshBuilder().sphere(1.0f, 6, 4, rgb(0xC9C6BF)).share();
    GameObject& puffs = addGroup(world, "Smoke");
    for (int i = 0; i < kPuffs; ++i) {
        GameObject& p = addPart(puffs, "Puff " + std::to_string(i + 1), smoke);
        p.setActive(false);
        puffs_[static_cast<std::size_t>(i)].object = p;
    }
    if (rifle_) rifle_->onShot().add([this](const ShotOutcome& outcome) { shot(outcome); }, this);
}

void ShotEffects::shot(const ShotOutcome& outcome) {
    if (outcome.result == ShotResult::None) return;
    ejectPending_ = true;
    trailLeft_ = kTrailSeconds;
    // Starting with a full interval makes the next update() pass the kPuffEvery test straight
    // away.
    sincePuff_ = kPuffEvery;  // the first puff at once
}

// Looked up on every call, so a change of muzzle brake takes effect at once. The first active
// brake that has a "muzzle" wins; null means no smoke, and the flash stays where it was.
Transform* ShotEffects::muzzle() const {
    const GameObject* brakes = parts_ ? parts_->find("muzzle_brakes") : nullptr;
    if (!brakes) return nullptr;
    for (const GameObject& brake : brakes->children()) {
        if (!brake.activeSelf()) continue;
        if (GameObject* tip = brake.find("muzzle")) return &tip->transform();
    }
    return nullptr;
}

void ShotEffects::eject() {
    Flying& c = cases_[static_cast<std::size_t>(nextCase_)];
    // The index moves round the pool, so the slot taken next is the one launched longest ago.
    nextCase_ = (nextCase_ + 1) % kCases;
    if (!c.object || !casePort_) return;
    const Transform& port = *casePort_;
    // With 2.2 up against a gravity of 9.8, the case peaks after about 0.22 s, some 0.25 above the
    // port, then falls until its second is over. Nothing here tests for the ground.
    c.launch(port.position(),
             port.right() * kCaseSpeedRight + glm::vec3(0.0f, kCaseSpeedUp, 0.0f) - port.forward() * 0.3f);
    c.object->transform().setRotation(port.rotation());
}

void ShotEffects::puff() {
    const Transform* tip = muzzle();
    if (!tip) return;
    Flying& p = puffs_[static_cast<std::size_t>(nextPuff_)];
    nextPuff_ = (nextPuff_ + 1) % kPuffs;
    if (!p.object) return;
    p.launch(tip->position() + tip->forward() * 0.04f,
             tip->forward() * 0.25f + glm::vec3(0.0f, kPuffRise, 0.0f));
    // Starts almost invisible; movePuffs() sets the real size later in the same update().
    p.object->transform().setLocalScale(glm::vec3(0.001f));
}

void ShotEffects::update() {
    const float dt = Time::deltaTime();
    if (!rifle_) return;
    const RifleFeedback& feedback = rifle_->feedback();

    const float flash = feedback.muzzleFlash(Time::timeAsDouble());
    if (flash_) {
        if (flash_->activeSelf() != (flash > 0.0f)) flash_->setActive(flash > 0.0f);
        if (flash > 0.0f) {
            if (const Transform* tip = muzzle()) flash_->transform().setPosition(tip->position());
            // Strength also drives size: 1 gives a scale of 1.2, and a fading flash shrinks
            // towards 0.6 before it is hidden.
            flash_->transform().setLocalScale(glm::vec3(0.6f + 0.6f * flash));
        }
    }
    if (bolt_) {
        const BoltPose pose = boltPose(feedback.boltCycle);
        bolt_->setLocalPosition(boltRest_ - glm::vec3(0.0f, 0.0f, pose.draw));
        bolt_->setLocalEulerAngles({0.0f, 0.0f, pose.lift});
    }
    // The flag lets one case out per pass of the bolt; the cycle alone would eject on every frame
    // from 0.5 onwards.
    if (ejectPending_ && feedback.boltCycle >= kEjectAt) {
        ejectPending_ = false;
        eject();
    }
    if (trailLeft_ > 0.0f) {
        trailLeft_ -= dt;
        sincePuff_ += dt;
        if (sincePuff_ >= kPuffEvery) {
            // Reset to zero rather than reduced by the interval, so a slow frame gives one puff,
            // not a burst. One shot's trail comes to about 13 puffs at most, which fits the pool
            // of 16.
            sincePuff_ = 0.0f;
            puff();
        }
    }

    // Runs after the launches above, so a new piece already moves in the frame it appears.
    moveCases(dt);
    movePuffs(dt);
    // Off the glass while the scope is up; they go on flying meanwhile.
    if (world_ && world_->activeSelf() == feedback.scoped) world_->setActive(!feedback.scoped);
}

void ShotEffects::moveCases(float dt) {
    for (Flying& c : cases_) {
        if (!c.live) continue;
        // Gravity goes into the velocity before fly() uses it to move the case.
        c.velocity.y -= kGravity * dt;
        if (!c.fly(dt, kCaseSeconds)) continue;
        Transform& t = c.object->transform();
        t.setPosition(c.at);
        // The angle is worked out from the age, not added up, so it depends only on time in
        // flight: about 3.9 turns in the full second.
        t.setLocalEulerAngles({kCaseSpinDegrees * c.age, 0.0f, 0.0f});
    }
}

void ShotEffects::movePuffs(float dt) {
    const float wind = sceneryStreamingSpeed() * kSmokeDrag;
    for (Flying& p : puffs_) {
        if (!p.live || !p.fly(dt, kPuffSeconds)) continue;
        // The wind shifts the position directly and leaves the velocity alone, so a change in
        // streaming speed acts on smoke already in the air.
        p.at.z -= wind * dt;
        // t stays below 1, as fly() ends the puff at its full age. The size starts at 0.014, peaks
        // near 0.022 at t = 0.375 and shrinks towards nothing; the 0.001 floor keeps the scale
        // above zero.
        const float t = p.age / kPuffSeconds;
        // Swells quickly, then thins away.
        const float size = kPuffSize * (0.4f + 1.6f * t) * (1.0f - t);
        p.object->transform().setPosition(p.at);
        p.object->transform().setLocalScale(glm::vec3(std::max(size, 0.001f)));
    }
}

// Counts the live flags, so cases hidden by the scope are included.
int ShotEffects::casesFlying() const {
    return static_cast<int>(
        std::count_if(cases_.begin(), cases_.end(), [](const Flying& c) { return c.live; }));
}

int ShotEffects::puffsShown() const {
    return static_cast<int>(
        std::count_if(puffs_.begin(), puffs_.end(), [](const Flying& p) { return p.live; }));
}

bool ShotEffects::flashShown() const {
    return flash_ && flash_->activeSelf();
}

std::string ShotEffects::describe() const {
    return fmt::format("flash={} cases={} puffs={} bolt={:.2f}", flashShown(), casesFlying(), puffsShown(),
                       rifle_ ? rifle_->feedback().boltCycle : 1.0f);
}

}  // namespace rg
