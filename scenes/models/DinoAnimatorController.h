// DinoAnimatorController: the dinosaurs' animation controller, driven by the flags their
// behaviour sets — "Walk", "Run", "Attack", "Idle" and "Die".
//
// Which flags lead where (tried in this order each frame):
//   any state -> Die     Die                        (final: nothing leaves it)
//   any state -> Attack  Attack, and neither Walk nor Run (a chase that resumes leaves Attack on)
//   Idle, Walk, Attack -> Run   Run
//   Idle, Run, Attack -> Walk   Walk, not Run
//   Walk, Run -> Idle           neither Walk nor Run
//   Attack -> Idle              not Attack (the "stop attacking" call also sets Idle)
// So Idle is simply where a dinosaur is when nothing else holds, and it starts there.
#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"

namespace rg {

class Animator;
class GameObject;

// The one controller every dinosaur shares.
std::shared_ptr<const AnimatorController> dinoAnimatorController();

// Gives a dinosaur model (one that walks with a DinoGait) its Animator on that controller and the
// DinoGaitAnimation that poses the gait from it. Returns the animator.
Animator& addDinoAnimator(GameObject& dino);

}  // namespace rg
