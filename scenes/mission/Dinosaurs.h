// Dinosaurs: the three kinds that come at the train, as the templates the waves copy.
//
//   <Kind>: the model's parts (Object06, head/jaw, tail, legs) with DinoGait and DinoHide, and
//   DinoAI, an Animator on the dinosaurs' controller, a NavMeshAgent, a Rigidbody, EnemySkinner,
//   DinoFooting, DinoAttack, DinoFlinch and an AudioSource; colliders tagged "Dino" on "Object06" and "head"
//   (what shots strike) and the jaws (see DinoAttack).
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Prefab.h"

namespace rg {

enum class DinoKind { Raptor, Triceratops, Rex };
inline constexpr std::array<DinoKind, 3> kDinoKinds = {DinoKind::Raptor, DinoKind::Triceratops,
                                                       DinoKind::Rex};

// How each kind fights (how much it takes to stop is the wave plan's): raptors run and bite often; triceratops walk, take a lot of stopping and
// butt with horns and beak (two jaws, so each blow counts twice); the rex runs heavily, takes the
// most and bites with two rows of teeth.
struct DinoKindStats {
    std::string_view name;  // the template's name, "Raptor"
    bool runs;              // its chase gait: Run, else walk
    float speed;            // its agent's speed in that gait
    float attackDistance;  // DinoAI.StopDistence: from its target, where it stops and bites
    float biteInterval;
    int jaws;  // colliders that open on each bite
    float agentRadius, agentHeight, acceleration, angularSpeed;
    float packSpread;  // DinoAI.PackSpread: raptors come on abreast, the heavy ones alone
};
const DinoKindStats& statsOf(DinoKind kind);

// The template of one kind, ready to be copied at a spawn point; its health comes from the
// mission's wave plan.
Prefab dinosaurPrefab(DinoKind kind, float health);

}  // namespace rg
