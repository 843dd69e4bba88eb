/*
 * Compiles a description that refers to states and parameters by name into index-based tables,
 * then picks transitions from them. build adds parameters and states before it resolves
 * transitions, because those look the names up in the finished lists. Bad entries are logged and
 * dropped, so the rest of the controller still works. next changes nothing in the controller: the
 * caller keeps the current state and the parameter values, ordered by parameterIndex.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace rg {

namespace {

template <class T, class NameOf>
int indexByName(const std::vector<T>& items, std::string_view name, NameOf nameOf) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (nameOf(items[i]) == name) return static_cast<int>(i);
    }
    return -1;
}

constexpr float kShortestCycle = 0.001f;

}  // namespace

int AnimatorController::parameterIndex(std::string_view name) const {
    return indexByName(parameters_, name, [](const std::string& p) -> std::string_view { return p; });
}

int AnimatorController::stateIndex(std::string_view name) const {
    return indexByName(states_, name, [](const AnimatorStateDesc& s) -> std::string_view { return s.name; });
}

std::shared_ptr<const AnimatorController> AnimatorController::build(AnimatorControllerDesc desc) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorController& c = *controller;
    c.name_ = std::move(desc.name);
    for (std::string& parameter : desc.parameters) {
        // The first declaration wins. Skipping repeats here keeps each name tied to one index.
        if (c.parameterIndex(parameter) >= 0) {
            log::warn("animator controller '{}': parameter \"{}\" is declared twice", c.name_, parameter);
            continue;
        }
        c.parameters_.push_back(std::move(parameter));
    }
    for (AnimatorStateDesc& state : desc.states) {
        if (c.stateIndex(state.name) >= 0) {
            log::warn("animator controller '{}': state \"{}\" is declared twice", c.name_, state.name);
            continue;
        }
        // The negated test also catches NaN, which a plain less-than would let through. The
        // minimum keeps the animator's division by cycleSeconds away from zero.
        if (!(state.cycleSeconds >= kShortestCycle)) state.cycleSeconds = kShortestCycle;
        c.states_.push_back(std::move(state));
    }

    // Kept apart so that transitions from any state end up first in the list, whatever order they
    // were declared in. Within each group the declared order stays and acts as priority.
    std::vector<Transition> fromState;
    for (const AnimatorTransitionDesc& t : desc.transitions) {
        const int from = t.from.empty() ? -1 : c.stateIndex(t.from);
        const int to = c.stateIndex(t.to);
        if ((!t.from.empty() && from < 0) || to < 0) {
            log::warn("animator controller '{}': transition \"{}\" -> \"{}\" names a state it does not have",
                      c.name_, t.from.empty() ? "any state" : t.from, t.to);
            continue;
        }
        Transition built{from, to, {}, std::isfinite(t.blendSeconds) ? std::max(t.blendSeconds, 0.0f) : 0.0f};
        bool known = true;
        for (const AnimatorCondition& condition : t.when) {
            const int parameter = c.parameterIndex(condition.parameter);
            if (parameter < 0) {
                log::warn("animator controller '{}': transition to \"{}\" tests unknown parameter \"{}\"",
                          c.name_, t.to, condition.parameter);
                known = false;
                break;
            }
            built.when.push_back({parameter, condition.value});
        }
        // The whole transition goes, not just the unknown condition: with fewer conditions it
        // would fire more often than described.
        if (!known) continue;
        (from < 0 ? c.transitions_ : fromState).push_back(std::move(built));
    }
    for (Transition& t : fromState) c.transitions_.push_back(std::move(t));
    return controller;
}

bool AnimatorController::holds(const Transition& t, std::span<const bool> parameters) {
    // With no conditions this is true, so such a transition is taken as soon as its source state
    // is current.
    return std::all_of(t.when.begin(), t.when.end(), [&](const Condition& condition) {
        return parameters[static_cast<std::size_t>(condition.parameter)] == condition.value;
    });
}

AnimatorController::Choice AnimatorController::next(int current, std::span<const bool> parameters) const {
    if (current < 0 || static_cast<std::size_t>(current) >= states_.size()) return {};
    // A final state is not left even by transitions from any state.
    if (states_[static_cast<std::size_t>(current)].final) return {};
    for (const Transition& t : transitions_) {
        // Skipping transitions into the current state matters for those from any state: while
        // their conditions held, they would otherwise restart the blend every frame.
        if ((t.from >= 0 && t.from != current) || t.to == current) continue;
        if (holds(t, parameters)) return {t.to, t.blendSeconds};
    }
    return {};
}

}  // namespace rg
