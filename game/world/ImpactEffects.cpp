/*
 * Throws a short burst of pieces out of the point a shot strikes. The pool is built hidden in
 * awake, which also hands land to the rifle's shot event; land claims a slot, fills in its place,
 * normal, kind and age, and shows the matching group. After that update only ages the slot and
 * moves its origin, while pose works out the pieces from those fields. Age alone tells whether a
 * slot is in use: at kSeconds it is over and both its groups are hidden.
 */
#include "game/world/ImpactEffects.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelKit.h"
#include "game/mission/GroundProbe.h"
#include "game/world/Palette.h"
#include "kits/character/SniperRifle.h"

namespace rg {

namespace {

// Where each piece of a spray flies, in the frame of the struck surface (y along its normal).
constexpr std::array<glm::vec3, ImpactEffects::kBits> kBitWays = {{{0.0f, 1.0f, 0.0f},
                                                                   {0.6f, 0.8f, 0.1f},
                                                                   {-0.55f, 0.85f, 0.2f},
                                                                   {0.15f, 0.7f, 0.7f},
                                                                   {-0.2f, 0.75f, -0.65f},
                                                                   {0.45f, 0.6f, -0.5f},
                                                                   {-0.5f, 0.55f, 0.55f}}};
constexpr float kBitSpeed = 3.2f;
constexpr float kFall = 6.0f;  // how fast the pieces drop

// Pieces are added in index order because pose pairs child i with kBitWays[i]. The group starts
// inactive to match a new slot, whose age already counts as over.
GameObject& buildBits(GameObject& holder, std::string name, const MeshPtr& bit) {
    GameObject& group = addGroup(holder, std::move(name));
    for (int i = 0; i < ImpactEffects::kBits; ++i) addPart(group, "Bit " + std::to_string(i + 1), bit);
    group.setActive(false);
    return group;
}

}  // namespace

ImpactEffects::ImpactEffects(SniperRifle& rifle, bool blood) : rifle_(&rifle), blood_(blood) {}

void ImpactEffects::awake() {
    const MeshPtr bloodBit = MeshBuilder().box(glm::vec3(0.16f), rgb(0x8E1B16)).share();
    const MeshPtr dustBit = MeshBuilder().sphere(0.22f, 6, 4, rgb(0xB9A27E)).share();
    for (int i = 0; i < kSprays; ++i) {
        GameObject& holder = addGroup(gameObject(), "Spray " + std::to_string(i + 1));
        Spray& spray = sprays_[static_cast<std::size_t>(i)];
        spray.blood = buildBits(holder, "Blood", bloodBit);
        spray.dust = buildBits(holder, "Dust", dustBit);
    }
    if (rifle_) {
        rifle_->onShot().add([this](const ShotOutcome& shot) { land(shot); }, this);
    }
}

// Slots are taken in turn, so a seventh hit within half a second takes over a spray still in
// flight.
void ImpactEffects::land(const ShotOutcome& shot) {
    if (shot.result == ShotResult::None || shot.result == ShotResult::Miss) return;
    Spray& spray = sprays_[static_cast<std::size_t>(next_)];
    next_ = (next_ + 1) % kSprays;
    const bool creature = shot.result == ShotResult::Body || shot.result == ShotResult::Head;
    spray.isBlood = creature && blood_;
    spray.at = shot.end;
    // Normalizing a zero-length normal would give NaN positions, so such a spray goes straight up
    // instead.
    spray.normal = glm::length(shot.hit.normal) > 0.5f ? glm::normalize(shot.hit.normal) : glm::vec3(0, 1, 0);
    spray.age = 0.0f;
    last_ = spray.isBlood ? "blood" : "dust";
    // Both groups are set, since a reused slot may still be showing the other kind.
    if (spray.blood) spray.blood->setActive(spray.isBlood);
    if (spray.dust) spray.dust->setActive(!spray.isBlood);
    pose(spray);
}

void ImpactEffects::update() {
    const float dt = Time::deltaTime();
    const float streaming = sceneryStreamingSpeed();
    for (Spray& spray : sprays_) {
        if (spray.age >= kSeconds) continue;
        spray.age += dt;
        // Dust hangs over the ground, which carries it back; blood flies off the body.
        if (!spray.isBlood) spray.at.z -= streaming * dt;
        if (spray.age >= kSeconds) {
            if (spray.blood) spray.blood->setActive(false);
            if (spray.dust) spray.dust->setActive(false);
            continue;
        }
        pose(spray);
    }
}

void ImpactEffects::pose(Spray& spray) {
    GameObject* group = spray.isBlood ? spray.blood.get() : spray.dust.get();
    if (!group) return;
    // The surface's frame: its normal up, any two directions across it.
    const glm::vec3 up = spray.normal;
    // The cross product shrinks to nothing when both vectors line up, so a normal close to
    // vertical is crossed with X instead of Y. Flat ground, (0, 1, 0), gives side (0, 0, -1) and
    // across (1, 0, 0).
    const glm::vec3 side = glm::normalize(std::abs(up.y) < 0.9f ? glm::cross(up, glm::vec3(0, 1, 0))
                                                                : glm::cross(up, glm::vec3(1, 0, 0)));
    const glm::vec3 across = glm::cross(side, up);
    const float t = spray.age;
    const float life = 1.0f - t / kSeconds;
    // The scale below is grow times life. Halfway, at 0.25 s, blood is at 0.5 * 0.5 = 0.25, while
    // dust is at 1.3 * 0.5 = 0.65: blood shrinks from the start, dust swells a little first.
    const float grow = spray.isBlood ? life : 0.6f + 1.4f * t / kSeconds;
    for (std::size_t i = 0; i < group->childCount(); ++i) {
        const glm::vec3 way = kBitWays[i % kBitWays.size()];
        const glm::vec3 dir = way.x * side + way.y * up + way.z * across;
        Transform& bit = group->child(i).transform();
        // Worked out afresh from the age, not added up frame by frame, so moving spray.at carries
        // the whole spray along. At 0.5 s a piece is 1.6 out along its way and 0.75 down.
        bit.setPosition(spray.at + dir * (kBitSpeed * t) - glm::vec3(0.0f, 0.5f * kFall * t * t, 0.0f));
        bit.setLocalScale(glm::vec3(std::max(0.01f, grow * life)));
    }
}

std::string ImpactEffects::describe() const {
    const int live = static_cast<int>(
        std::count_if(sprays_.begin(), sprays_.end(), [](const Spray& s) { return s.age < kSeconds; }));
    return fmt::format("blood={} sprays={} last={}", blood_, live, last_);
}

}  // namespace rg
