/*
 * Picks whom to shoot at and which collider to aim for. choose() walks the scene only when a look
 * is due; look() ranks the live, unblocked candidates by distance from the eye and leaves the
 * winner in nearest_, which choose() weighs against the current target. Targets are set through
 * take(), so target, part and sight flag change together.
 */
#include "game/autoplay/TargetFinder.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/autoplay/RifleSight.h"
#include "game/autoplay/TargetParts.h"

namespace rg {

using targets::alive;
using targets::bodyOf;
using targets::headOf;

bool TargetFinder::blocked(const GameObject& object, double now) const {
    return std::any_of(blocked_.begin(), blocked_.end(),
                       [&](const Blocked& b) { return b.object.get() == &object && b.until > now; });
}

Collider* TargetFinder::partInSight(GameObject& target, const RifleSight& sight) {
    for (Collider* part : {bodyOf(target), headOf(target)}) {
        if (part && sight.reaches(target, part->bounds().centre())) return part;
    }
    return nullptr;
}

void TargetFinder::look(Engine& engine, const RifleSight& sight, double now) {
    nextLook_ = now + kLookAgain;
    // Entries whose time is up, or whose object is gone, are dropped here, so the list does not
    // grow through a long mission.
    std::erase_if(blocked_, [&](const Blocked& b) { return !b.object || b.until <= now; });
    const glm::vec3 eye = sight.eye();
    GameObject* nearest = nullptr;
    GameObject* nearestSeen = nullptr;
    float nearestDistance = 0.0f, seenDistance = 0.0f;
    const auto consider = [&](GameObject& candidate) {
        if (!alive(candidate) || blocked(candidate, now)) return;
        const float distance = glm::distance(eye, candidate.transform().position());
        if (!nearest || distance < nearestDistance) {
            nearest = &candidate;
            nearestDistance = distance;
        }
        // Only a nearer one is worth the look down the rifle.
        if ((!nearestSeen || distance < seenDistance) && partInSight(candidate, sight)) {
            nearestSeen = &candidate;
            seenDistance = distance;
        }
    };
    targets::forEach(engine, consider);
    // A visible candidate wins over a nearer hidden one: with one hidden at 5 units and one
    // visible at 12, the one at 12 is kept.
    nearest_ = nearestSeen ? nearestSeen : nearest;
    nearestInSight_ = nearestSeen != nullptr;
    // The current target's sight is tested again, since it or the player may have moved; until the
    // next look inSight_ keeps this answer.
    if (GameObject* current = target_.get(); current && alive(*current)) take(current, sight);
}

GameObject* TargetFinder::choose(Engine& engine, const RifleSight& sight, double now) {
    if (now >= nextLook_) look(engine, sight, now);
    GameObject* current = target_.get();
    if (current && (!alive(*current) || !part_)) current = nullptr;
    GameObject* nearest = nearest_.get();
    if (nearest && !alive(*nearest)) nearest = nullptr;
    if (!current) {
        take(nearest, sight);
    } else if (nearest && nearest != current && nearestInSight_) {
        // Another in sight takes over from one behind cover, or from one much further away.
        const glm::vec3 eye = sight.eye();
        // With the current target at 20 units, a visible rival must be nearer than 10, so the aim
        // does not flick between two at similar distances.
        const bool closer = glm::distance(eye, nearest->transform().position()) <
                            kSwitchCloser * glm::distance(eye, current->transform().position());
        if (!inSight_ || closer) take(nearest, sight);
    }
    return target_.get();
}

void TargetFinder::take(GameObject* object, const RifleSight& sight) {
    target_ = object;
    Collider* part = object ? partInSight(*object, sight) : nullptr;
    inSight_ = part != nullptr;
    // A hidden target is still aimed at by its body; one without a solid collider is dropped
    // below.
    if (object && !part) part = bodyOf(*object);
    part_ = part;
    if (!part) target_ = nullptr;
}

glm::vec3 TargetFinder::aimPoint(glm::vec3 eye) const {
    return part_ ? part_->bounds().centre() : eye;
}

float TargetFinder::partRadius() const {
    return part_ ? targets::radiusOf(*part_) : 0.0f;
}

void TargetFinder::blockCurrent(double now) {
    if (target_) blocked_.push_back({target_, now + kBlockedFor});
    forget();
    // nearest_ may still be the target just blocked, so a look is made due at once, and that look
    // passes over it.
    nextLook_ = now;
}

void TargetFinder::forget() {
    target_ = nullptr;
    part_ = nullptr;
    inSight_ = false;
}

std::string TargetFinder::currentName() const {
    return target_ ? target_->name() : std::string("nothing");
}

}  // namespace rg
