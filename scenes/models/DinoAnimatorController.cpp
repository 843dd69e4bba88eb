/*
 * Keeps the dinosaurs' state machine as plain data and hands it out ready built. dinoDescription
 * lists the flags, the states with their cycle lengths and the transitions between them;
 * dinoAnimatorController turns that into a controller on its first call and returns the same one
 * from then on. addDinoAnimator gives each dinosaur an Animator of its own on that shared
 * controller.
 */
#include "scenes/models/DinoAnimatorController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/world/DinoGaitAnimation.h"

namespace rg {

namespace {

constexpr float kGaitBlend = 0.25f;
// Die uses this blend too, so a change here also alters how quickly the fall takes over.
constexpr float kAttackBlend = 0.15f;

// The order of the transitions is part of the behaviour. Idle lists Run before Walk, so with both
// flags set it goes straight to Run, and Die stands first, so it wins over an attack asked for in
// the same frame.
AnimatorControllerDesc dinoDescription() {
    // Cycle lengths: about a stride at each gait, a snap of the jaws, and the fall, played once.
    return {
        .name = "Dino",
        .parameters = {"Walk", "Run", "Attack", "Idle", "Die"},
        .states = {{.name = "Idle", .cycleSeconds = 2.0f},
                   {.name = "Walk", .cycleSeconds = 0.8f},
                   {.name = "Run", .cycleSeconds = 0.4f},
                   {.name = "Attack", .cycleSeconds = 0.5f},
                   {.name = "Die", .cycleSeconds = 1.2f, .loop = false, .final = true}},
        .transitions =
            {
                {.to = "Die", .when = {{"Die", true}}, .blendSeconds = kAttackBlend},
                {.to = "Attack",
                 .when = {{"Attack", true}, {"Walk", false}, {"Run", false}},
                 .blendSeconds = kAttackBlend},
                {.from = "Idle", .to = "Run", .when = {{"Run", true}}, .blendSeconds = kGaitBlend},
                {.from = "Idle", .to = "Walk", .when = {{"Walk", true}}, .blendSeconds = kGaitBlend},
                {.from = "Walk", .to = "Run", .when = {{"Run", true}}, .blendSeconds = kGaitBlend},
                {.from = "Walk",
                 .to = "Idle",
                 .when = {{"Walk", false}, {"Run", false}},
                 .blendSeconds = kGaitBlend},
                {.from = "Run",
                 .to = "Walk",
                 .when = {{"Walk", true}, {"Run", false}},
                 .blendSeconds = kGaitBlend},
                {.from = "Run",
                 .to = "Idle",
                 .when = {{"Walk", false}, {"Run", false}},
                 .blendSeconds = kGaitBlend},
                {.from = "Attack", .to = "Run", .when = {{"Run", true}}, .blendSeconds = kGaitBlend},
                {.from = "Attack", .to = "Walk", .when = {{"Walk", true}}, .blendSeconds = kGaitBlend},
                {.from = "Attack", .to = "Idle", .when = {{"Attack", false}}, .blendSeconds = kGaitBlend},
            },
    };
}

}  // namespace

std::shared_ptr<const AnimatorController> dinoAnimatorController() {
    // Immutable once built, so every dinosaur of every engine can share it.
    static const std::shared_ptr<const AnimatorController> controller =
        AnimatorController::build(dinoDescription());
    return controller;
}

Animator& addDinoAnimator(GameObject& dino) {
    // Added first, so that it is already on the dinosaur when the DinoGaitAnimation, which poses
    // the gait from it, joins.
    Animator& animator = dino.addComponent<Animator>(dinoAnimatorController());
    dino.addComponent<DinoGaitAnimation>();
    return animator;
}

}  // namespace rg
