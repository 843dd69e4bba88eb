/*
 * Turns each call into a tween state, hands it to an engine's TweenRunner and returns a handle
 * that shares the state. One kind of state blends a value between two ends and passes it to a
 * setter, one adds differences to a world position, and one swings a scale around where it began.
 * A state gets begin once, at the first step past its delay, and then apply with eased progress.
 * Transform tweens run in their transform's engine, while plain values, sequences and the stopping
 * functions use the current engine.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/SequenceState.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenState.h"

namespace rg::tween {
namespace {

// Written so that t = 0 and t = 1 give exactly a and b: tweens must land on their end values.
template <class V>
V blend(V a, V b, float t) {
    // Progress is not clamped, so an ease that overshoots to 1.1 takes a tween from 0 to 10 as far
    // as 11.
    return a * (1.f - t) + b * t;
}

// The ends bypass slerp because it negates one quaternion when their dot product is negative: the
// same rotation, but not the same four numbers as b.
glm::quat blend(glm::quat a, glm::quat b, float t) {
    if (t == 0.f) return a;
    if (t == 1.f) return b;
    return glm::slerp(a, b, t);  // the shortest way round; extrapolates for overshooting eases
}

// Blends from start_ to end_ and leaves the writing to the setter. Since begin runs once, later
// loops reuse the start captured on the first pass.
template <class V>
class ValueTween final : public detail::TweenState {
  public:
    ValueTween(std::function<V()> getter, std::function<void(V)> setter, V start, V end)
        : getter_(std::move(getter)), setter_(std::move(setter)), start_(start), end_(end) {}

  protected:
    // Without a getter the start given to the constructor stands; with one, that start is only a
    // placeholder until here.
    void begin() override {
        if (getter_) start_ = getter_();
    }
    void apply(float progress) override {
        if (setter_) setter_(blend(start_, end_, progress));
    }

  private:
    std::function<V()> getter_;
    std::function<void(V)> setter_;
    V start_;
    V end_;
};

// Adds only the change since its last step, so it composes with anything else moving the transform.
class OffsetTween final : public detail::TweenState {
  public:
    // No start position is captured: the tween only needs to know how much of the offset it has
    // already added.
    OffsetTween(Transform& transform, glm::vec3 offset) : transform_(transform), offset_(offset) {}

  protected:
    // With an offset of 10, progress going from 0.3 to 0.5 adds 2. When a yoyo pass runs back, the
    // difference is negative and takes the offset out again.
    void apply(float progress) override {
        transform_.setPosition(transform_.position() + offset_ * (progress - applied_));
        applied_ = progress;
    }

  private:
    Transform& transform_;  // alive whenever this runs: the tween dies with its target
    glm::vec3 offset_;
    // The progress already added to the transform; it must change together with the position, or
    // the next step adds the wrong share.
    float applied_ = 0.f;
};

// Writes start_ plus a swing at every step, so other changes made to the local scale while it runs
// are overwritten, unlike with OffsetTween.
class PunchTween final : public detail::TweenState {
  public:
    // At least one vibrato keeps the number of half-swings above zero, which swing divides by.
    PunchTween(Transform& transform, glm::vec3 punch, int vibrato, float elasticity)
        : transform_(transform),
          punch_(punch),
          vibrato_(std::max(vibrato, 1)),
          elasticity_(std::clamp(elasticity, 0.f, 1.f)) {
        ease = Ease::Linear;  // the swing already slows down; easing it too would bunch the swings up
    }

  protected:
    void begin() override { start_ = transform_.localScale(); }
    void apply(float progress) override { transform_.setLocalScale(start_ + punch_ * swing(progress)); }

  private:
    // Half-swings alternate out and back, each smaller than the last, ending at rest.
    float swing(float t) const {
        // Both ends give exactly zero, so the scale lands on start_ without the small remainder
        // that sin would leave at pi. An ease that overshoots also rests here.
        if (t <= 0.f || t >= 1.f) return 0.f;
        const int halves = 2 * vibrato_;
        const float position = t * static_cast<float>(halves);
        // Runs from 0 to halves - 1, so the last half-swing still has an amplitude of 1 / halves,
        // which is 0.05 for a vibrato of 10.
        const int half = std::min(static_cast<int>(position), halves - 1);
        const float amplitude = static_cast<float>(halves - half) / static_cast<float>(halves);
        // Even halves go out along the punch and odd ones the opposite way, scaled by elasticity;
        // at elasticity 0 the odd halves stay at the starting scale.
        const float direction = half % 2 == 0 ? 1.f : -elasticity_;
        // The sine is zero where two halves meet, so the change of amplitude and direction there
        // causes no jump. With vibrato 10 and elasticity 1, t = 0.075 gives position 1.5, half 1
        // and amplitude 0.95, so the result is -0.95.
        return amplitude * direction *
               std::sin((position - static_cast<float>(half)) * std::numbers::pi_v<float>);
    }

    Transform& transform_;
    glm::vec3 punch_;
    int vibrato_;
    float elasticity_;
    glm::vec3 start_{1.f};
};

// The runner gets a copy of the pointer before the handle takes the last one, so both share one
// state. A negative duration becomes 0, which step treats as already at the end of the pass.
Tween start(std::shared_ptr<detail::TweenState> state, float duration, Engine& engine) {
    state->duration = std::max(duration, 0.f);
    TweenRunner::of(engine).add(state);
    return Tween(std::move(state));
}

// Ties the state to the Transform itself before the runner sees it. The engine comes from the
// transform's object, so the tween runs there whichever engine is current.
Tween startOn(Transform& transform, std::shared_ptr<detail::TweenState> state, float duration) {
    state->target.reset(&transform);
    state->hasTarget = true;
    return start(std::move(state), duration, transform.gameObject().engine());
}

// V is deduced from the getter, the setter and the end value together, so both Transform methods
// must pass V by value to match. The end also fills the start, which begin replaces with the
// getter's result.
template <class V>
Tween transformTween(Transform& transform, V (Transform::*get)() const, void (Transform::*set)(V), V end,
                     float duration) {
    Transform* t = &transform;
    auto state = std::make_shared<ValueTween<V>>([t, get] { return (t->*get)(); },
                                                 [t, set](V v) { (t->*set)(v); }, end, end);
    return startOn(transform, std::move(state), duration);
}

// One world axis: the other two follow whatever else moves the transform meanwhile.
Tween moveAxis(Transform& transform, int axis, float value, float duration) {
    // The lambdas keep this raw pointer, so the tween relies on startOn tying it to the transform.
    Transform* t = &transform;
    auto state = std::make_shared<ValueTween<float>>([t, axis] { return t->position()[axis]; },
                                                     [t, axis](float v) {
                                                         // The position is read afresh at every step rather
                                                         // than kept from the start, so moveX and moveY can
                                                         // run on one transform together.
                                                         glm::vec3 p = t->position();
                                                         p[axis] = v;
                                                         t->setPosition(p);
                                                     },
                                                     value, value);
    return startOn(transform, std::move(state), duration);
}

// Sets no target, so whatever the getter and setter refer to must outlive the tween, unless the
// caller ties it to an object through the handle.
template <class V>
Tween valueTween(std::function<V()> getter, std::function<void(V)> setter, V from, V to, float duration) {
    return start(std::make_shared<ValueTween<V>>(std::move(getter), std::move(setter), from, to), duration,
                 Engine::current());
}

}  // namespace

Tween moveX(Transform& transform, float x, float duration) {
    return moveAxis(transform, 0, x, duration);
}
Tween moveY(Transform& transform, float y, float duration) {
    return moveAxis(transform, 1, y, duration);
}
Tween moveZ(Transform& transform, float z, float duration) {
    return moveAxis(transform, 2, z, duration);
}

Tween move(Transform& transform, glm::vec3 position, float duration) {
    return transformTween(transform, &Transform::position, &Transform::setPosition, position, duration);
}

Tween localMove(Transform& transform, glm::vec3 localPosition, float duration) {
    return transformTween(transform, &Transform::localPosition, &Transform::setLocalPosition, localPosition,
                          duration);
}

Tween moveBy(Transform& transform, glm::vec3 offset, float duration) {
    return startOn(transform, std::make_shared<OffsetTween>(transform, offset), duration);
}

// The angles become a quaternion first, which drops whole turns: going from 0 to 350 degrees about
// one axis turns 10 degrees backwards.
Tween rotate(Transform& transform, glm::vec3 eulerDegrees, float duration) {
    return transformTween(transform, &Transform::rotation, &Transform::setRotation,
                          Transform::euler(eulerDegrees), duration);
}

Tween localRotate(Transform& transform, glm::vec3 eulerDegrees, float duration) {
    return transformTween(transform, &Transform::localRotation, &Transform::setLocalRotation,
                          Transform::euler(eulerDegrees), duration);
}

Tween scale(Transform& transform, float uniform, float duration) {
    return scale(transform, glm::vec3(uniform), duration);
}

Tween scale(Transform& transform, glm::vec3 scale, float duration) {
    return transformTween(transform, &Transform::localScale, &Transform::setLocalScale, scale, duration);
}

Tween punchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return startOn(transform, std::make_shared<PunchTween>(transform, punch, vibrato, elasticity), duration);
}

// The null getter makes begin leave the start alone, so the tween runs from the given value even
// after a delay.
Tween to(float from, float to, float duration, std::function<void(float)> setter) {
    return valueTween<float>(nullptr, std::move(setter), from, to, duration);
}
Tween to(glm::vec2 from, glm::vec2 to, float duration, std::function<void(glm::vec2)> setter) {
    return valueTween<glm::vec2>(nullptr, std::move(setter), from, to, duration);
}
Tween to(glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> setter) {
    return valueTween<glm::vec3>(nullptr, std::move(setter), from, to, duration);
}
Tween to(glm::vec4 from, glm::vec4 to, float duration, std::function<void(glm::vec4)> setter) {
    return valueTween<glm::vec4>(nullptr, std::move(setter), from, to, duration);
}

// The end value stands in for the start until begin calls the getter. If the getter is empty it
// stays there, and the setter receives the end value throughout.
Tween to(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return valueTween<float>(std::move(getter), std::move(setter), to, to, duration);
}
Tween to(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 to,
         float duration) {
    return valueTween<glm::vec2>(std::move(getter), std::move(setter), to, to, duration);
}
Tween to(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 to,
         float duration) {
    return valueTween<glm::vec3>(std::move(getter), std::move(setter), to, to, duration);
}
Tween to(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 to,
         float duration) {
    return valueTween<glm::vec4>(std::move(getter), std::move(setter), to, to, duration);
}

// Does not go through start, so the state keeps the duration it was constructed with. It is handed
// to the runner before the caller has added anything to it.
Sequence sequence() {
    auto state = std::make_shared<detail::SequenceState>();
    TweenRunner::of(Engine::current()).add(state);
    return Sequence(std::move(state));
}

// Looks only in the current engine's runner, and returns 0 without making one. The target is a
// reference, so its address cannot be mistaken for the null that means every tween.
int killTweensOf(const Object& target, bool complete) {
    TweenRunner* runner = TweenRunner::existing(Engine::current());
    return runner ? runner->kill(&target, complete) : 0;
}

int killAll(bool complete) {
    TweenRunner* runner = TweenRunner::existing(Engine::current());
    return runner ? runner->kill(nullptr, complete) : 0;
}

int activeCount() {
    TweenRunner* runner = TweenRunner::existing(Engine::current());
    return runner ? static_cast<int>(runner->activeCount()) : 0;
}

// The returned reference is dropped; the call matters only for making the runner.
void init() {
    TweenRunner::of(Engine::current());
}

}  // namespace rg::tween
