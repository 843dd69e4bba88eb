#include "game/autoplay/TargetFinder.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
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

// The body: the largest solid collider at or under the target. Triggers are reaches, not bodies.
Collider* bodyOf(GameObject& target) {
    Collider* body = nullptr;
    for (Collider* collider : target.getComponentsInChildren<Collider>()) {
        if (collider->isTrigger() || !collider->isActiveAndEnabled()) continue;
        if (!body || volume(collider->bounds()) > volume(body->bounds())) body = collider;
    }
    return body;
}

}  // namespace

bool TargetFinder::alive(const GameObject& target) {
    if (!target.activeInHierarchy()) return false;
    if (const DinoAI* dinosaur = target.getComponent<DinoAI>()) return dinosaur->IsAlive;
    const CharacterHealth* health = target.getComponent<CharacterHealth>();
    return health && !health->isDead() && health->health() > 0.0f;
}

bool TargetFinder::blocked(const GameObject& object, double now) const {
    return std::any_of(blocked_.begin(), blocked_.end(),
                       [&](const Blocked& b) { return b.object.get() == &object && b.until > now; });
}

void TargetFinder::look(glm::vec3 eye, double now) {
    nextLook_ = now + kLookAgain;
    std::erase_if(blocked_, [&](const Blocked& b) { return !b.object || b.until <= now; });
    GameObject* nearest = nullptr;
    float nearestDistance = 0.0f;
    const auto consider = [&](GameObject& candidate) {
        if (!alive(candidate) || blocked(candidate, now)) return;
        const float distance = glm::distance(eye, candidate.transform().position());
        if (!nearest || distance < nearestDistance) {
            nearest = &candidate;
            nearestDistance = distance;
        }
    };
    Engine& engine = Engine::current();
    for (DinoAI* dinosaur : engine.registry<DinoAI>()) consider(dinosaur->gameObject());
    const GameManager* game = GameManager::instance();
    if (const Level* level = game ? game->currentLevel.get() : nullptr) {
        for (const Ref<GameObject>& enemy : level->allCurrentLevelEnemies) {
            if (enemy) consider(*enemy);
        }
    }
    nearest_ = nearest;
}

GameObject* TargetFinder::choose(glm::vec3 eye, double now) {
    if (now >= nextLook_) look(eye, now);
    GameObject* current = target_.get();
    if (current && (!alive(*current) || !body_)) current = nullptr;
    GameObject* nearest = nearest_.get();
    if (nearest && !alive(*nearest)) nearest = nullptr;
    if (!current) {
        take(nearest);
    } else if (nearest && nearest != current &&
               glm::distance(eye, nearest->transform().position()) <
                   kSwitchCloser * glm::distance(eye, current->transform().position())) {
        take(nearest);
    }
    return target_.get();
}

void TargetFinder::take(GameObject* object) {
    target_ = object;
    body_ = object ? bodyOf(*object) : nullptr;
    if (object && !body_) target_ = nullptr;
}

glm::vec3 TargetFinder::aimPoint(glm::vec3 eye) const {
    return body_ ? body_->bounds().centre() : eye;
}

float TargetFinder::bodyRadius() const {
    if (!body_) return 0.0f;
    const glm::vec3 size = body_->bounds().size();
    return 0.5f * std::min({size.x, size.y, size.z});
}

void TargetFinder::blockCurrent(double now) {
    if (target_) blocked_.push_back({target_, now + kBlockedFor});
    forget();
    nextLook_ = now;
}

void TargetFinder::forget() {
    target_ = nullptr;
    body_ = nullptr;
}

std::string TargetFinder::currentName() const {
    return target_ ? target_->name() : std::string("nothing");
}

}  // namespace rg
