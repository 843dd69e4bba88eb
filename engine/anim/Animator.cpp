/*
 * Turns bool parameters into a weight and a time for each state and hands them to the pose targets
 * on the same object. advance runs the steps in a fixed order: choose a transition, enter it,
 * blend the weights, move the times, apply the pose. Setting a parameter only stores it, and its
 * effect shows at the next advance. tracks_ and samples_ share the controller's state indices and
 * setController rebuilds both, so an index is good only for the controller it came from.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace rg {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    setController(std::move(controller));
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    const std::size_t parameters = controller_ ? controller_->parameterCount() : 0;
    const std::size_t states = controller_ ? controller_->stateCount() : 0;
    parameters_ = std::make_unique<bool[]>(parameters);  // all false
    tracks_.assign(states, Track{});
    samples_.assign(states, AnimatorStateSample{});
    for (std::size_t i = 0; i < states; ++i) samples_[i].state = controller_->state(i).name;
    blending_ = false;
    // State 0 starts at full weight with no blend. With no controller or no states, -1 makes
    // advance return before it indexes a track.
    current_ = states > 0 ? 0 : -1;
    if (current_ >= 0) tracks_[0].weight = 1;
}

// ---------------------------------------------------------------------------------------------
// Parameters

void Animator::reportUnknown(std::string_view name) const {
    // reported_ is mutable so that the const getBool can log too. setController leaves it as it
    // is, so a name missing from two controllers in turn is logged once.
    if (std::find(reported_.begin(), reported_.end(), name) != reported_.end()) return;
    reported_.emplace_back(name);
    log::warn("animator on '{}' has no parameter \"{}\" (controller '{}')", gameObject().path(), name,
              controller_ ? controller_->name() : std::string("none"));
}

void Animator::setBool(std::string_view name, bool value) {
    const int index = controller_ ? controller_->parameterIndex(name) : -1;
    if (index < 0) {
        reportUnknown(name);
        return;
    }
    parameters_[static_cast<std::size_t>(index)] = value;
}

bool Animator::getBool(std::string_view name) const {
    const int index = controller_ ? controller_->parameterIndex(name) : -1;
    if (index < 0) {
        reportUnknown(name);
        return false;
    }
    return parameters_[static_cast<std::size_t>(index)];
}

// ---------------------------------------------------------------------------------------------
// States

std::string_view Animator::currentState() const {
    if (current_ < 0) return {};
    return controller_->state(static_cast<std::size_t>(current_)).name;
}

float Animator::weight(std::string_view state) const {
    const int index = controller_ ? controller_->stateIndex(state) : -1;
    return index < 0 ? 0.0f : tracks_[static_cast<std::size_t>(index)].weight;
}

float Animator::normalizedTime(std::string_view state) const {
    const int index = controller_ ? controller_->stateIndex(state) : -1;
    return index < 0 ? 0.0f : tracks_[static_cast<std::size_t>(index)].time;
}

void Animator::enter(int state, float blendSeconds) {
    Track& target = tracks_[static_cast<std::size_t>(state)];
    // A state that is still fading out keeps its time, so going back to it mid-blend carries its
    // motion on instead of restarting it.
    if (target.weight <= 0) target.time = 0;
    current_ = state;
    // blend computes from these starting weights, not from last frame's, so they must be taken
    // before any weight changes. They already sum to 1, even when this interrupts another blend.
    for (Track& t : tracks_) t.weightAtBlendStart = t.weight;
    blending_ = true;
    blendElapsed_ = 0;
    blendSeconds_ = blendSeconds;
}

void Animator::blend(float seconds) {
    if (!blending_) return;
    blendElapsed_ += seconds;
    // A blend time of 0 counts as finished at once, which also avoids dividing by zero.
    const float progress = blendSeconds_ > 0 ? std::min(blendElapsed_ / blendSeconds_, 1.0f) : 1.0f;
    const std::size_t current = static_cast<std::size_t>(current_);
    const float from = tracks_[current].weightAtBlendStart;
    const float targetWeight = from + (1.0f - from) * progress;
    // The others share what the target has not taken, each keeping its part of the start's remainder.
    const float othersScale = from < 1.0f ? (1.0f - targetWeight) / (1.0f - from) : 0.0f;
    // Example: A 0.7 and B 0.3 when C is entered from 0. At half progress C has 0.5 and the scale
    // is 0.5, so A has 0.35 and B 0.15; the sum stays 1.
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        tracks_[i].weight = i == current ? targetWeight : tracks_[i].weightAtBlendStart * othersScale;
    }
    if (progress >= 1.0f) {
        blending_ = false;
        // Exact values replace rounded ones: a tiny leftover weight would keep a finished state's
        // time running and stop enter from resetting it.
        for (std::size_t i = 0; i < tracks_.size(); ++i) tracks_[i].weight = i == current ? 1.0f : 0.0f;
    }
}

void Animator::advanceTimes(float seconds) {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        Track& t = tracks_[i];
        if (t.weight <= 0) continue;
        const AnimatorStateDesc& state = controller_->state(i);
        t.time += seconds / state.cycleSeconds;
        // A looping state keeps only the fraction, so 0.9 plus 0.3 gives 0.2; one that does not
        // loop stops at 1 and holds its last pose.
        t.time = state.loop ? t.time - std::floor(t.time) : std::min(t.time, 1.0f);
    }
}

void Animator::applyPose() {
    // Only the numbers are refreshed here, as the state names were filled in by setController.
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        samples_[i].weight = tracks_[i].weight;
        samples_[i].normalizedTime = tracks_[i].time;
    }
    const AnimatorPose pose{std::span<const AnimatorStateSample>(samples_)};
    GameObject& object = gameObject();
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& c = object.component(i);
        auto* target = dynamic_cast<AnimatorPoseTarget*>(&c);
        if (target && c.isActiveAndEnabled()) target->applyAnimatorPose(pose);
    }
}

void Animator::advance(float seconds) {
    if (current_ < 0) return;
    const std::span<const bool> parameters(parameters_.get(), controller_->parameterCount());
    // Choosing before blending lets this frame's seconds count towards the new blend, so a
    // transition with blend time 0 shows its state fully in the same frame.
    const AnimatorController::Choice choice = controller_->next(current_, parameters);
    if (choice.to >= 0) enter(choice.to, choice.blendSeconds);
    blend(seconds);
    advanceTimes(seconds);
    applyPose();
}

std::string Animator::describe() const {
    if (!controller_) return "controller=none";
    // Must come before the lines below, which index tracks_ with current_.
    if (current_ < 0) return fmt::format("controller={} states=0", controller_->name());
    std::string out = fmt::format("controller={} state={}", controller_->name(), currentState());
    if (blending_) {
        out += " blend=(";
        bool first = true;
        for (std::size_t i = 0; i < tracks_.size(); ++i) {
            if (tracks_[i].weight <= 0) continue;
            out +=
                fmt::format("{}{} {:.2f}", first ? "" : ", ", controller_->state(i).name, tracks_[i].weight);
            first = false;
        }
        out += ")";
    }
    out += fmt::format(" time={:.2f}", tracks_[static_cast<std::size_t>(current_)].time);
    for (std::size_t i = 0; i < controller_->parameterCount(); ++i)
        out += fmt::format(" {}={}", controller_->parameterName(i), parameters_[i]);
    return out;
}

}  // namespace rg
