// DinoAI: drives one dinosaur — it walks or runs after its target over the navigation mesh,
// attacks when close, takes the shots that strike any of its colliders, dies, and tells the
// wave spawner that it died.
//
// Dinosaur: spawned (alive, no gait) -> chasing (walk or run on, agent moving) <-> attacking
// (attack on, agent held at StopDistence) -> dead (death animation, agent stopped and off the
// crowd, body kinematic; it turns and moves no more) -> destroyed 4 s after death. Without a
// target it stands still.
#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kits/character/HitRecord.h"

namespace rg {

class Animator;
class NavMeshAgent;
class Transform;

enum class MovementType : std::int32_t { walk = 0, Run = 1 };

class DinoAI : public Component {
  public:
    using ListedAs = DinoAI;  // enabled dinosaurs: engine.registry<DinoAI>()
    static constexpr float kCorpseSeconds = 4.0f;  // from death to removal

    // The most recently made dinosaur of this engine, or null once it is gone.
    static DinoAI* Instence();

    // --- Set in the scene (or by the spawner)
    MovementType movementType = MovementType::walk;  // the chase's gait
    float RunSpeed = 10;
    float WalkSpeed = 3;
    float StopDistence = 5;  // attack distance, also the agent's stopping distance
    Ref<Transform> target;   // what it chases
    // Raptors hunt in loose packs: while farther than kPackCloseIn from its target, each runs at
    // a point up to PackSpread metres to the side of it (its own, drawn at start from the "pack"
    // stream), and closes straight in once near the target or that point. 0 chases in single file.
    float PackSpread = 0;
    static constexpr float kPackCloseIn = 12.0f;

    // --- State
    bool IsAlive = true;
    float Health = 100;
    bool IsTakingDamage = true;  // false: hits are ignored
    bool IsWalk = false;         // the gait animation switched on
    bool IsRun = false;

    // A shot on one of its colliders (through DinoBodyPart).
    void OnHit(const HitRecord& hit);
    // Takes damage; at 0 health it dies. Ignored when dead, not taking damage, or not yet started.
    void Deal(float amount);
    void Die();  // ignored when dead already
    // The train is lost: the attack gives way to standing idle (alive dinosaurs only).
    void StopAttacking();
    // Alive and within StopDistence of its target: biting it.
    bool isAttacking() const { return IsAlive && attacking_; }

    void awake() override;  // becomes Instence
    // A DinoBodyPart on every object of its active colliders; takes the animator and the agent.
    void start() override;
    void lateUpdate() override;  // chase or attack
    // `state=chasing health=60 walk=false run=true` (and `pack=-1.8` while it runs abreast of its pack)
    std::string describe() const override;

  private:
    void faceTarget(glm::vec3 at);
    void setFlag(const char* name, bool value);

    Ref<Animator> animator_;
    Ref<NavMeshAgent> agent_;
    bool started_ = false;
    bool attacking_ = false;
    float packSide_ = 0.0f;  // metres to the target's side while far off; -PackSpread..PackSpread
    glm::vec3 packAcross_{0.0f};  // the side, fixed when the chase begins; zero until then
};

}  // namespace rg
