// HumanEyes: what the human-paced autoplay player sees and takes in. A dinosaur or poacher is seen
// when the middle of its body (or of its head) projects inside the screen and one ray from the
// camera reaches it first; what stands behind a wagon, a rock or the player's back is not. A
// target is taken in a reaction time after it first shows (about 300 ms, drawn anew each time
// from the run's seeded chance), and forgotten once out of sight for a while, so that it is
// reacted to again when it shows again.
//
// Of the targets taken in and in sight it shoots the nearest, and stays on it while it lives and
// shows (for a moment out of sight it keeps aiming where it last showed), unless another in sight
// comes much closer (and not before it has stayed on it a moment). One that ducks out of sight again and again before a shot is left for a while.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace rg {

class Camera;
class Collider;
class GameObject;
class RandomStream;
class RifleSight;

class HumanEyes {
  public:
    static constexpr double kReaction = 0.3;         // real seconds from showing to being taken in
    static constexpr double kReactionJitter = 0.08;  // either way, evenly
    static constexpr double kLookEvery = 0.05;       // real seconds between two looks at the screen
    static constexpr double kKeepAiming = 0.6;       // out of sight this long, it still aims where it was
    static constexpr double kForgetAfter = 1.5;      // out of sight this long: forgotten
    static constexpr double kBlockedFor = 4.0;       // a target the shots cannot reach is left this long
    static constexpr float kSwitchCloser = 0.5f;     // another must be this much nearer to switch
    static constexpr double kStayAtLeast = 0.8;      // real seconds on a target before switching
    static constexpr int kHidesBeforeLeaving = 3;    // times it went out of sight without a shot at it

    HumanEyes();

    // Looks at the screen (`screen` pixels, through `camera`) when it is time, and returns the
    // target to shoot at, or null when it has taken in none.
    GameObject* choose(const RifleSight& sight, const Camera& camera, glm::vec2 screen, double now,
                       RandomStream& luck);
    GameObject* current() const { return target_.get(); }
    // The part aimed at (the body, or the head when only it shows); null without a target.
    const Collider* aimPart() const { return part_.get(); }
    // Where to aim: the part's middle, or where it last showed; `eye` without a target.
    glm::vec3 aimPoint(glm::vec3 eye) const;
    float partRadius() const;
    // The current target showed at the last look.
    bool inSight() const { return inSight_; }
    // Something shows that it has not taken in yet: a person stops to look.
    bool noticing() const { return noticing_; }
    // When the current target was first seen this time (real seconds).
    double seenSince() const;

    // A shot went at the current target.
    void firedAt();
    // Leaves the current target alone for kBlockedFor.
    void blockCurrent(double now);
    void forget();
    std::string currentName() const;

    // Whether `target` shows on the screen, and the part of it that does (body first).
    static Collider* partOnScreen(GameObject& target, const RifleSight& sight, const Camera& camera,
                                  glm::vec2 screen);

  private:
    struct Seen {
        Ref<GameObject> object;
        Ref<Collider> part;
        glm::vec3 lastPoint{0.0f};
        double firstSeen = 0.0;
        double lastSeen = 0.0;
        double takenInAt = 0.0;
        int hid = 0;  // went out of sight while aimed at, since the last shot at it
    };
    struct Blocked {
        Ref<GameObject> object;
        double until;
    };

    void look(const RifleSight& sight, const Camera& camera, glm::vec2 screen, double now, RandomStream& luck);
    Seen* find(const GameObject& object);
    const Seen* find(const GameObject& object) const;
    bool blocked(const GameObject& object, double now) const;

    std::vector<Seen> seen_;
    std::vector<Blocked> blocked_;
    Ref<GameObject> target_;
    Ref<Collider> part_;
    glm::vec3 point_{0.0f};
    bool inSight_ = false;
    bool noticing_ = false;
    double takenAt_ = 0.0;  // when the current target was taken
    double lastLook_ = -1.0;
    double nextLook_ = 0.0;
};

}  // namespace rg
