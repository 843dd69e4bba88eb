/*
 * Picks a target in two stages: look() surveys the scene every 0.3 seconds and leaves its best
 * candidate in nearest_, and choose() decides on each call whether to keep the current target or
 * take that candidate. take() sets the target, the part aimed at and the in-sight flag together,
 * so the three agree. The aim functions read that part's present bounds, so the aim follows a
 * moving target between looks, while inSight() may be as old as the last take().
 */
#include "game/autoplay/TargetFinder.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/autoplay/RifleSight.h"
#include "game/mission/DinoAI.h"
#include "game/mission/GameManager.h"
#include "game/mission/Level.h"
#include "kits/character/CharacterHealth.h"

namespace rg {

namespace {

float volume(const Bounds& box) {
    const glm::vec3 size = box.size();
    return size.x * size.y * size.z;
}

bool solid(const Collider& collider) {
    return !collider.isTrigger() && collider.isActiveAndEnabled();
}

// The body: the largest solid collider at or under the target. Triggers are reaches, not bodies.
Collider* bodyOf(GameObject& target) {
    Collider* body = nullptr;
    for (Collider* collider : target.getComponentsInChildren<Collider>()) {
        // The comparison is strict, so of two equally large colliders the first found stays the
        // body.
        if (solid(*collider) && (!body || volume(collider->bounds()) > volume(body->bounds()))) body = collider;
    }
    return body;
}

// The head, named so on every model (the rifle counts a hit there double).
Collider* headOf(GameObject& target) {
    for (Collider* collider : target.getComponentsInChildren<Collider>()) {
        if (solid(*collider) && collider->gameObject().name() == "head") return collider;
    }
    return nullptr;
}

}  // namespace

bool TargetFinder::alive(const GameObject& target) {
    if (!target.activeInHierarchy()) return false;
    // A DinoAI settles the matter by its own flag, and health is read only without one. An object
    // with neither component counts as not alive.
    if (const DinoAI* dinosaur = target.getComponent<DinoAI>()) return dinosaur->IsAlive;
    const CharacterHealth* health = target.getComponent<CharacterHealth>();
    return health && !health->isDead() && health->health() > 0.0f;
}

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

void TargetFinder::look(const RifleSight& sight, double now) {
    nextLook_ = now + kLookAgain;
    // Entries whose object is gone or whose time is up are dropped here, which keeps the list
    // short.
    std::erase_if(blocked_, [&](const Blocked& b) { return !b.object || b.until <= now; });
    const glm::vec3 eye = sight.eye();
    GameObject* nearest = nullptr;
    GameObject* nearestSeen = nullptr;
    float nearestDistance = 0.0f, seenDistance = 0.0f;
    // Tracks the nearest candidate and the nearest one in sight separately. With one at 30 behind
    // a rock, then one at 50 in the open, then one at 60, the second becomes nearestSeen and the
    // third is never cast at.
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
    for (DinoAI* dinosaur : Engine::current().registry<DinoAI>()) consider(dinosaur->gameObject());
    const GameManager* game = GameManager::instance();
    if (const Level* level = game ? game->currentLevel.get() : nullptr) {
        for (const Ref<GameObject>& enemy : level->allCurrentLevelEnemies) {
            if (enemy) consider(*enemy);
        }
    }
    // A visible candidate wins over a nearer hidden one; the hidden one serves only when none can
    // be hit.
    nearest_ = nearestSeen ? nearestSeen : nearest;
    nearestInSight_ = nearestSeen != nullptr;
    // The current target may have moved in or out of cover, so its part and in-sight flag are
    // worked out again. This also lets the aim pass between body and head.
    if (GameObject* current = target_.get(); current && alive(*current)) take(current, sight);
}

GameObject* TargetFinder::choose(const RifleSight& sight, double now) {
    if (now >= nextLook_) look(sight, now);
    GameObject* current = target_.get();
    // A target whose aimed part has gone is given up like a dead one, since there is nothing left
    // to aim at.
    if (current && (!alive(*current) || !part_)) current = nullptr;
    GameObject* nearest = nearest_.get();
    if (nearest && !alive(*nearest)) nearest = nullptr;
    if (!current) {
        take(nearest, sight);
    } else if (nearest && nearest != current && nearestInSight_) {
        // Another in sight takes over from one behind cover, or from one much further away.
        const glm::vec3 eye = sight.eye();
        const bool closer = glm::distance(eye, nearest->transform().position()) <
                            kSwitchCloser * glm::distance(eye, current->transform().position());
        // With the current target in sight at 40 units, another takes over only when nearer than
        // 20; with the current one hidden, any distance will do.
        if (!inSight_ || closer) take(nearest, sight);
    }
    return target_.get();
}

void TargetFinder::take(GameObject* object, const RifleSight& sight) {
    target_ = object;
    Collider* part = object ? partInSight(*object, sight) : nullptr;
    inSight_ = part != nullptr;
    // With no part in reach the aim rests on the body, ready for when the target comes out. An
    // object without a solid body is not kept as target at all.
    if (object && !part) part = bodyOf(*object);
    part_ = part;
    if (!part) target_ = nullptr;
}

glm::vec3 TargetFinder::aimPoint(glm::vec3 eye) const {
    return part_ ? part_->bounds().centre() : eye;
}

float TargetFinder::partRadius() const {
    if (!part_) return 0.0f;
    const glm::vec3 size = part_->bounds().size();
    // The smallest side gives the cautious figure: a box of 2 by 1 by 3 yields 0.5.
    return 0.5f * std::min({size.x, size.y, size.z});
}

void TargetFinder::blockCurrent(double now) {
    if (target_) blocked_.push_back({target_, now + kBlockedFor});
    forget();
    // Makes the next choose() survey at once, as nearest_ may still name the target just blocked.
    // Blocked at 10.0, it is passed over until 14.0.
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
