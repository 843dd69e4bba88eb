// AnimatorController: an animator's bool parameters, its states and the transitions between them,
// described as plain data and checked once, then shared by every animator that uses it.
//
//   auto controller = AnimatorController::build({
//       .name = "Dino",
//       .parameters = {"Walk", "Run", "Die"},
//       .states = {{.name = "Idle"}, {.name = "Walk", .cycleSeconds = 0.8f},
//                  {.name = "Die", .cycleSeconds = 1.2f, .loop = false, .final = true}},
//       .transitions = {{.from = "Idle", .to = "Walk", .when = {{"Walk", true}}},
//                       {.to = "Die", .when = {{"Die", true}}, .blendSeconds = 0.1f}},
//   });
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rg {

// A parameter must hold this value for a transition to fire.
struct AnimatorCondition {
    std::string parameter{};
    bool value = true;
};

struct AnimatorStateDesc {
    std::string name{};
    float cycleSeconds = 1.0f;  // one pass of the state's motion; its normalised time runs 0..1 over it
    bool loop = true;           // looping states wrap to 0; others hold at 1
    bool final = false;         // nothing leaves it, not even a transition from any state
};

struct AnimatorTransitionDesc {
    std::string from{};  // empty: from any state
    std::string to{};
    std::vector<AnimatorCondition> when{};  // every one must hold; none: fires as soon as it is tried
    float blendSeconds = 0.25f;             // 0 switches at once
};

struct AnimatorControllerDesc {
    std::string name{};                       // for log lines
    std::vector<std::string> parameters{};    // bool parameters, all false at the start
    std::vector<AnimatorStateDesc> states{};  // the first is where every animator starts
    // Tried in this order each frame: those from any state first, then those from the current one;
    // one into the state the animator is already in is passed over.
    std::vector<AnimatorTransitionDesc> transitions{};
};

class AnimatorController {
  public:
    // Checks a description: a state named twice, a transition naming an unknown state or parameter
    // is logged with the controller's name and left out; a cycle shorter than 1 ms becomes 1 ms.
    static std::shared_ptr<const AnimatorController> build(AnimatorControllerDesc desc);

    const std::string& name() const { return name_; }

    // --- Parameters and states, by index in the description's order; -1 when there is none of that name
    std::size_t parameterCount() const { return parameters_.size(); }
    const std::string& parameterName(std::size_t index) const { return parameters_[index]; }
    int parameterIndex(std::string_view name) const;
    std::size_t stateCount() const { return states_.size(); }
    const AnimatorStateDesc& state(std::size_t index) const { return states_[index]; }
    int stateIndex(std::string_view name) const;

    // --- Transitions
    struct Choice {
        int to = -1;  // -1: stay
        float blendSeconds = 0;
    };
    // Where the state `current` goes with these parameter values (one per parameter).
    Choice next(int current, std::span<const bool> parameters) const;

  private:
    struct Condition {
        int parameter;
        bool value;
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        std::vector<Condition> when;
        float blendSeconds;
    };
    static bool holds(const Transition& t, std::span<const bool> parameters);

    std::string name_;
    std::vector<std::string> parameters_;
    std::vector<AnimatorStateDesc> states_;
    std::vector<Transition> transitions_;  // those from any state first, in described order
};

}  // namespace rg
