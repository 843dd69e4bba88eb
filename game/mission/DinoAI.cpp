/*
 * Steers one dinosaur towards its target and turns hits on its colliders into lost health. start()
 * gives the collider objects a receiver that leads through OnHit to Deal, while lateUpdate()
 * chooses between chasing and attacking by distance. When health runs out, Die() halts the body,
 * schedules its removal and reports to the game manager and the wave spawner. IsAlive gates all of
 * this: once it is false, steering, damage and a second death return early.
 */
#include "game/mission/DinoAI.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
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
    // The callbacks are stored on other objects, so they hold a Ref and test it; a plain this
    // could be left dangling once this component is gone.
    const Ref<DinoAI> self(this);
    for (Collider* collider : gameObject().getComponentsInChildren<Collider>()) {
        GameObject& part = collider->gameObject();
        DinoBodyPart* receiver = part.getComponent<DinoBodyPart>();
        // Several colliders on one object share a single receiver, whose throwAction is then just
        // set again to the same effect.
        if (!receiver) receiver = &part.addComponent<DinoBodyPart>();
        receiver->throwAction = [self](const HitRecord& hit) {
            if (self) self->OnHit(hit);
        };
    }
    animator_.reset(getComponent<Animator>());
    agent_.reset(getComponent<NavMeshAgent>());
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
    // Height counts in this distance although facing ignores it: a target 3 across and 4 up is
    // exactly 5 away, which is within the default StopDistence.
    attacking_ = dist <= StopDistence;
    if (!attacking_) {
        // Refers to the flag of the gait in use, so the speed and the animator are set when the
        // chase begins, not on every frame.
        bool& gait = running ? IsRun : IsWalk;
        if (!gait) {
            if (agent_) agent_->setSpeed(running ? RunSpeed : WalkSpeed);
            setFlag(running ? "Run" : "Walk", true);
            IsRun = running;
            IsWalk = !running;
        }
        faceTarget(there);
        // Sent on every chasing frame, since the target may be moving.
        if (agent_) agent_->setDestination(there);
        return;
    }
    // The gait flag is still on only in the first frame within range, so the switch from gait to
    // attack runs once per approach.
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
    // Keeps a death from being counted and reported twice.
    if (!IsAlive) return;
    setFlag("Die", true);
    if (agent_) {
        agent_->stop();
        agent_->setVelocity(glm::vec3(0.0f));
        // Off the crowd, so the living cannot shove the body along.
        agent_->setEnabled(false);
    }
    if (Rigidbody* body = getComponent<Rigidbody>()) body->setKinematic(true);
    // Removal is delayed, so the rest of this method still works on a live object and the death
    // animation has time to show.
    destroy(gameObject(), kCorpseSeconds);
    // Cleared before the manager and the spawner are told, so whatever they run already sees this
    // dinosaur as dead.
    IsAlive = false;
    ++SpawnManager::TotalEnemy();

    GameManager* game = GameManager::instance();
    // The death is already in the spawner's total by now; without a manager only the reports below
    // are skipped.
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
    // attacking_ keeps its last value once lateUpdate() returns early, so death and a missing
    // target have to be tested before it.
    const char* state = !IsAlive ? "dead" : !target ? "idle" : attacking_ ? "attacking" : "chasing";
    return std::string("state=") + state + " health=" + formatReal(Health) +
           " walk=" + (IsWalk ? "true" : "false") + " run=" + (IsRun ? "true" : "false");
}

}  // namespace rg
