#include "game/mission/DinoAI.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/CurrentInstance.h"
#include "game/mission/DinoBodyPart.h"
#include "game/mission/GameManager.h"
#include "game/mission/Level.h"
#include "game/mission/SpawnManager.h"

namespace rg {

DinoAI* DinoAI::Instence() {
    return currentInstance<DinoAI>();
}

void DinoAI::awake() {
    SingleInstance<DinoAI>::adopt(*this);
}

void DinoAI::start() {
    const Ref<DinoAI> self(this);
    for (Collider* collider : gameObject().getComponentsInChildren<Collider>()) {
        GameObject& part = collider->gameObject();
        DinoBodyPart* receiver = part.getComponent<DinoBodyPart>();
        if (!receiver) receiver = &part.addComponent<DinoBodyPart>();
        receiver->throwAction = [self](const HitRecord& hit) {
            if (self) self->OnHit(hit);
        };
    }
    animator_.reset(getComponent<Animator>());
    agent_.reset(getComponent<NavMeshAgent>());
    if (PackSpread > 0.0f) packSide_ = PackSpread * (2.0f * Random::stream("pack").value() - 1.0f);
    if (agent_) {
        agent_->setSpeed(movementType == MovementType::Run ? RunSpeed : WalkSpeed);
        agent_->setStoppingDistance(StopDistence);
    }
    started_ = true;
}

void DinoAI::setFlag(const char* name, bool value) {
    if (animator_) animator_->setBool(name, value);
}

void DinoAI::faceTarget(glm::vec3 at) {
    // It turns about the vertical only: a dinosaur below a wagon roof does not tip its body up.
    Transform& self = transform();
    at.y = self.position().y;
    self.lookAt(at);
}

void DinoAI::lateUpdate() {
    if (!IsAlive || !target) return;
    const glm::vec3 there = target->position();
    const float dist = glm::distance(transform().position(), there);
    const bool running = movementType == MovementType::Run;
    attacking_ = dist <= StopDistence;
    if (!attacking_) {
        bool& gait = running ? IsRun : IsWalk;
        if (!gait) {
            if (agent_) agent_->setSpeed(running ? RunSpeed : WalkSpeed);
            setFlag(running ? "Run" : "Walk", true);
            IsRun = running;
            IsWalk = !running;
        }
        // Far off, each of a pack runs at its own point beside the target, so they come on
        // abreast rather than in a line; the point is fixed, the agent plans it once.
        // The point beside the target may lie where the mesh ends (by the train's side): once the
        // agent gets as near it as the mesh allows, it closes in all the same, and for good.
        if (dist <= kPackCloseIn || (packAcross_ != glm::vec3(0.0f) && agent_ && agent_->reached())) {
            packSide_ = 0.0f;
        }
        glm::vec3 goal = there;
        if (packSide_ != 0.0f) {
            if (packAcross_ == glm::vec3(0.0f)) {
                const glm::vec3 across = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), there - transform().position());
                if (glm::length(across) > 1e-3f) packAcross_ = glm::normalize(across);
            }
            goal += packAcross_ * packSide_;
        }
        faceTarget(goal);
        if (agent_) agent_->setDestination(goal);
        return;
    }
    if (running ? IsRun : IsWalk) {
        setFlag(running ? "Run" : "Walk", false);
        setFlag("Attack", true);
        IsRun = false;
        IsWalk = false;
    }
    faceTarget(there);
}

void DinoAI::OnHit(const HitRecord& hit) {
    Deal(hit.damage);
}

void DinoAI::Deal(float amount) {
    if (!IsTakingDamage || !IsAlive) return;
    Health -= amount;
    if (Health <= 0 && started_) Die();
}

void DinoAI::Die() {
    if (!IsAlive) return;
    setFlag("Die", true);
    if (agent_) {
        agent_->stop();
        agent_->setVelocity(glm::vec3(0.0f));
        // Off the crowd, so the living cannot shove the body along.
        agent_->setEnabled(false);
    }
    if (Rigidbody* body = getComponent<Rigidbody>()) body->setKinematic(true);
    destroy(gameObject(), kCorpseSeconds);
    IsAlive = false;
    ++SpawnManager::TotalEnemy(gameObject().engine());

    GameManager* game = GameManager::instance(gameObject().engine());
    if (!game) return;
    game->ADinoDied();
    const Level* level = game->currentLevel.get();
    if (!level || !level->EnemyManager) return;
    if (SpawnManager* spawner = level->EnemyManager->getComponent<SpawnManager>()) spawner->StartNextWave();
}

void DinoAI::StopAttacking() {
    // A dead dinosaur is left alone so that its death animation is not mixed with Idle.
    if (!IsAlive) return;
    setFlag("Attack", false);
    setFlag("Idle", true);
}

std::string DinoAI::describe() const {
    const char* state = !IsAlive ? "dead" : !target ? "idle" : attacking_ ? "attacking" : "chasing";
    std::string text = std::string("state=") + state + " health=" + formatReal(Health) +
                       " walk=" + (IsWalk ? "true" : "false") + " run=" + (IsRun ? "true" : "false");
    if (packSide_ != 0.0f) text += " pack=" + formatReal(packSide_);
    return text;
}

}  // namespace rg
