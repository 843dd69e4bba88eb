/*
 * Picks the target the player shoots at from what shows on the screen. choose() runs the show:
 * when a look is due it has look() refresh the remembered targets, then it weighs the nearest one
 * taken in against the one already aimed at and stores the winner. aimPoint(), partRadius() and
 * inSight() answer from that stored choice, so they are as fresh as the last choose(). Targets
 * left alone sit in a second list with an end time, which choose() checks before taking one.
 */
#include "game/autoplay/HumanEyes.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/autoplay/RifleSight.h"
#include "game/autoplay/TargetParts.h"

namespace rg {

namespace {
constexpr std::size_t kRoom = 32;  // targets remembered at once, kept without allocating in play
}

HumanEyes::HumanEyes() {
    // Both lists stop growing at kRoom, so they stay within this capacity and pushing an entry
    // does not move the others.
    seen_.reserve(kRoom);
    blocked_.reserve(kRoom);
}

Collider* HumanEyes::partOnScreen(GameObject& target, const RifleSight& sight, const Camera& camera,
                                  glm::vec2 screen) {
    for (Collider* part : {targets::bodyOf(target), targets::headOf(target)}) {
        if (!part) continue;
        const glm::vec3 middle = part->bounds().centre();
        const glm::vec3 projected = camera.worldToScreenPoint(middle, screen);
        const bool onScreen = projected.z > 0.0f && projected.x >= 0.0f && projected.x <= screen.x &&
                              projected.y >= 0.0f && projected.y <= screen.y;
        // The ray is cast only for a middle that is on the screen and in front of the camera (z
        // above 0), and the body is tried before the head.
        if (onScreen && sight.reaches(target, middle)) return part;
    }
    return nullptr;
}

const HumanEyes::Seen* HumanEyes::find(const GameObject& object) const {
    const auto it = std::find_if(seen_.begin(), seen_.end(), [&](const Seen& s) { return s.object.get() == &object; });
    return it == seen_.end() ? nullptr : &*it;
}

HumanEyes::Seen* HumanEyes::find(const GameObject& object) {
    return const_cast<Seen*>(std::as_const(*this).find(object));
}

bool HumanEyes::blocked(const GameObject& object, double now) const {
    // The time is tested here too, because look() clears out expired entries only when a look is
    // due.
    return std::any_of(blocked_.begin(), blocked_.end(),
                       [&](const Blocked& b) { return b.object.get() == &object && b.until > now; });
}

void HumanEyes::look(const RifleSight& sight, const Camera& camera, glm::vec2 screen, double now,
                     RandomStream& luck) {
    nextLook_ = now + kLookEvery;
    lastLook_ = now;
    std::erase_if(blocked_, [&](const Blocked& b) { return !b.object || b.until <= now; });
    targets::forEach([&](GameObject& candidate) {
        if (!targets::alive(candidate)) return;
        Collider* part = partOnScreen(candidate, sight, camera, screen);
        if (!part) return;
        Seen* seen = find(candidate);
        if (!seen) {
            if (seen_.size() >= kRoom) return;  // a person keeps no more in mind
            // A draw of 0 gives 0.22 s, 0.5 gives 0.3 s and 1 gives 0.38 s.
            const double reaction = kReaction + (2.0 * luck.value() - 1.0) * kReactionJitter;
            seen_.push_back({Ref<GameObject>(&candidate), {}, {}, now, now, now + reaction});
            seen = &seen_.back();
        }
        seen->part = part;
        seen->lastPoint = part->bounds().centre();
        seen->lastSeen = now;
    });
    // Going over the list after the sightings spares a target that has just shown again, as its
    // lastSeen is already `now`.
    std::erase_if(seen_, [&](const Seen& s) {
        return !s.object || !targets::alive(*s.object) || now - s.lastSeen > kForgetAfter;
    });
}

GameObject* HumanEyes::choose(const RifleSight& sight, const Camera& camera, glm::vec2 screen, double now,
                              RandomStream& luck) {
    if (now >= nextLook_) look(sight, camera, screen, now, luck);
    const glm::vec3 eye = sight.eye();
    // Exact comparison works because look() gives lastSeen and lastLook_ the same `now`; between
    // looks the answer stays the same.
    const auto showing = [&](const Seen& s) { return s.lastSeen == lastLook_; };
    const auto distance = [&](const Seen& s) { return glm::distance(eye, s.lastPoint); };

    const Seen* nearest = nullptr;
    noticing_ = false;
    for (const Seen& s : seen_) {
        if (!showing(s) || blocked(*s.object, now)) continue;
        if (s.takenInAt > now) {
            noticing_ = true;
            continue;
        }
        if (!nearest || distance(s) < distance(*nearest)) nearest = &s;
    }
    Seen* aimedAt = target_ ? find(*target_) : nullptr;
    // One that keeps ducking out of sight before a shot can be taken is left for another.
    if (aimedAt && inSight_ && !showing(*aimedAt) && ++aimedAt->hid >= kHidesBeforeLeaving) {
        aimedAt->hid = 0;
        blockCurrent(now);
        aimedAt = nullptr;
    }
    const Seen* current = aimedAt;
    // Past kKeepAiming the target is given up but stays in seen_ until kForgetAfter: showing again
    // after 1 s it needs no new reaction time, after 2 s it does.
    if (current && (now - current->lastSeen > kKeepAiming || blocked(*current->object, now))) current = nullptr;
    // A person stays with a target a moment before another can draw the eye away.
    const bool settled = now - takenAt_ >= kStayAtLeast;
    // With the current target showing at 40 units, another must be nearer than 20 to win; once the
    // current one is hidden, any nearest will do. Either way `settled` must hold as well.
    const bool better = current && nearest && nearest != current &&
                        (!showing(*current) || distance(*nearest) < kSwitchCloser * distance(*current));
    if (!current || (settled && better)) current = nearest;
    if (!current) {
        forget();
        return nullptr;
    }
    // Compared before target_ is overwritten, so the stay is timed from the change of target and
    // not restarted by each call.
    if (current->object != target_) takenAt_ = now;
    target_ = current->object;
    part_ = current->part;
    point_ = current->lastPoint;
    inSight_ = showing(*current);
    return target_.get();
}

glm::vec3 HumanEyes::aimPoint(glm::vec3 eye) const {
    if (!target_) return eye;
    // While it shows, its part where it is now; out of sight, where it last showed.
    return inSight_ && part_ ? part_->bounds().centre() : point_;
}

float HumanEyes::partRadius() const {
    return part_ ? targets::radiusOf(*part_) : 0.0f;
}

double HumanEyes::seenSince() const {
    const Seen* seen = target_ ? find(*target_) : nullptr;
    return seen ? seen->firstSeen : 0.0;
}

void HumanEyes::firedAt() {
    if (Seen* seen = target_ ? find(*target_) : nullptr) seen->hid = 0;
}

void HumanEyes::blockCurrent(double now) {
    // With the list full no block is recorded, but the target is still dropped.
    if (target_ && blocked_.size() < kRoom) blocked_.push_back({target_, now + kBlockedFor});
    forget();
}

void HumanEyes::forget() {
    // The seen_ entry stays, so choose() may take the same target again at once unless it is
    // blocked.
    target_ = nullptr;
    part_ = nullptr;
    inSight_ = false;
}

std::string HumanEyes::currentName() const {
    return target_ ? target_->name() : std::string("nothing");
}

}  // namespace rg
