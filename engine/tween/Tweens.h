// tween::*: starting tweens of transforms and plain values, and stopping them by target.
//
//   tween::scale(pointer, 1.2f, 0.5f).setLoops(-1, LoopType::Yoyo).setEase(Ease::InOutSine);
//   tween::to(previous, progress, 0.2f, [&](float v) { bar.setFillAmount(v); });
//
// Every function starts the tween at once and returns its handle (see Tween.h for the settings).
// "To" tweens read their start value when they begin (after any delay), so a delayed tween starts
// from wherever its target is by then. Transform tweens are tied to their transform's object.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace rg {

class Object;
class Transform;

namespace tween {

// --- Position (world space unless "local")
Tween moveX(Transform& transform, float x, float duration);
Tween moveY(Transform& transform, float y, float duration);
Tween moveZ(Transform& transform, float z, float duration);
Tween move(Transform& transform, glm::vec3 position, float duration);
Tween localMove(Transform& transform, glm::vec3 localPosition, float duration);
// Moves by an offset in world space, adding only its own change each frame: several can run on
// one transform at once (and alongside other movement), and their offsets add up.
Tween moveBy(Transform& transform, glm::vec3 offset, float duration);

// --- Rotation: to Euler angles in degrees, along the shortest way round
Tween rotate(Transform& transform, glm::vec3 eulerDegrees, float duration);
Tween localRotate(Transform& transform, glm::vec3 eulerDegrees, float duration);

// --- Scale (local)
Tween scale(Transform& transform, float uniform, float duration);
Tween scale(Transform& transform, glm::vec3 scale, float duration);
// Swings the scale out by `punch` and back, `vibrato` times over the duration, dying away; ends
// at the scale it started from. Elasticity 0..1: how far each swing goes past the start the other way.
// Its ease is Linear unless set.
Tween punchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                 float elasticity = 1.f);

// --- Plain values through a setter (colours are glm::vec4 RGBA)
Tween to(float from, float to, float duration, std::function<void(float)> setter);
Tween to(glm::vec2 from, glm::vec2 to, float duration, std::function<void(glm::vec2)> setter);
Tween to(glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> setter);
Tween to(glm::vec4 from, glm::vec4 to, float duration, std::function<void(glm::vec4)> setter);
// The same, reading the start value from the getter when the tween begins.
Tween to(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
Tween to(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 to,
         float duration);
Tween to(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 to,
         float duration);
Tween to(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 to,
         float duration);

// --- Sequences
Sequence sequence();

// --- Stopping
// Kills every tween tied to the target (setTarget, or the transform a tween moves); with complete,
// each first jumps to its end and calls onComplete. Returns how many were killed.
int killTweensOf(const Object& target, bool complete = false);
int killAll(bool complete = false);
int activeCount();  // tweens of the current engine that are running or paused

// Makes the current engine's tween runner now (otherwise made by the first tween).
void init();

}  // namespace tween
}  // namespace rg
