// HumanAim: the human-paced player's aiming hand, over the same thumb on the aim pad as the bot's
// (AimControl). It turns no faster than a thumb's swipe or a mouse hand would, and it lands off
// the point it means: a new target, or the rifle's kick after a shot, leaves the aim a couple of
// degrees off, and the error shrinks while the hand holds on the target. Through the scope the
// same hand turns the aim and errs zoom times less, as the pad's finer steps make it.
//
// With nothing to aim at it turns the way the HUD points (the marker of a poacher's shot first,
// then a threat arrow, danger red first) or, with no pointer to follow, looks round steadily.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/autoplay/AimControl.h"

namespace rg {

class GameObject;
class HeldFinger;
class RandomStream;

class HumanAim {
  public:
    // A quick thumb's swipe on the aim pad (0.12 degrees a reference pixel): 1500 pixels a second.
    static constexpr float kTurnRate = 180.0f;    // degrees a second at most, unscoped
    static constexpr float kFirstError = 3.0f;    // degrees off, unscoped, on a new target
    static constexpr float kSteadyError = 0.35f;  // once settled: a thumb's three pixels
    static constexpr double kSettle = 0.5;        // real seconds for the error to shrink by e
    static constexpr float kHolding = 3.0f;       // within this many of its error, the hand holds
    static constexpr float kLookRound = 70.0f;    // degrees a second, turning to search
    static constexpr float kPointerTurn = 40.0f;  // degrees it means to turn towards a pointer

    HumanAim() = default;
    explicit HumanAim(AimControl aim);
    bool ready() const { return aim_.ready(); }
    const AimControl& control() const { return aim_; }

    // Aims the hand at `target`'s `point`, as `AimControl::aimAt`, within the hand's limits and with
    // its error. `now` is real time.
    void aimAt(const GameObject& target, const glm::vec3& eye, const glm::vec3& point, HeldFinger& finger,
               bool tracking, double now, RandomStream& luck);
    // The rifle kicked: the hand is off again.
    void shotFired(RandomStream& luck);
    // Turns the way a HUD pointer shows (x right, y up on the screen).
    void turnTowards(glm::vec2 pointer, const glm::vec3& eye, HeldFinger& finger, double now);
    // Turns round steadily, looking a little below the horizon.
    void lookRound(const glm::vec3& eye, HeldFinger& finger, double now);

    // The error now, in degrees of the aim.
    float error(double now) const;

  private:
    float turnThisFrame(double now, float rate);
    void drawError(RandomStream& luck);

    AimControl aim_;
    Ref<const GameObject> target_;
    glm::vec2 errorWay_{0.0f};  // unit, yaw and pitch
    double holdingSince_ = -1.0;  // below 0: not holding
    double lastFrame_ = -1.0;
};

}  // namespace rg
