// TargetFinder: what the autoplay player shoots at — the nearest live dinosaur or poacher it can
// hit from where it stands, as a player picks the closest threat in sight and stays on it until
// it is down. It reads where they are from the scene (the dinosaurs the waves brought in, the
// level's gathered poachers) and aims at the middle of the body (the target's largest solid
// collider), or at the head when only the head shows over a wagon or a rock. With nothing in
// sight it turns to the nearest one all the same, to be ready when it comes out.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace rg {

class Collider;
class Engine;
class GameObject;
class RifleSight;

class TargetFinder {
  public:
    static constexpr double kLookAgain = 0.3;     // real seconds between looks round the scene
    static constexpr double kBlockedFor = 4.0;    // a target the shots cannot reach is left this long
    static constexpr float kSwitchCloser = 0.5f;  // another target must be this much nearer to switch

    // The target to shoot from the sight's eye, or null when nothing is left alive. Keeps the
    // current one while it lives, unless another in sight has come much closer. Looks round
    // `engine`'s mission.
    GameObject* choose(Engine& engine, const RifleSight& sight, double now);
    GameObject* current() const { return target_.get(); }
    // The part aimed at (the body, or the head when only it shows); null without a target.
    const Collider* aimPart() const { return part_.get(); }
    // Where to aim on the current target (the aimed part's middle); `eye` when there is none.
    glm::vec3 aimPoint(glm::vec3 eye) const;
    // Half the aimed part's smallest side: how far off its middle a shot still lands.
    float partRadius() const;
    // A shot towards the aimed part would strike the target, as of the last look.
    bool inSight() const { return inSight_; }
    // The shots at the current target keep striking something else: leave it for a while.
    void blockCurrent(double now);
    void forget();

    // "Raptor", "Poacher_Enemy 1"; "nothing" without a target.
    std::string currentName() const;

  private:
    struct Blocked {
        Ref<GameObject> object;
        double until;
    };

    void look(Engine& engine, const RifleSight& sight, double now);
    bool blocked(const GameObject& object, double now) const;
    // The part of `target` a shot can reach from the eye (body first), or null when none can.
    static Collider* partInSight(GameObject& target, const RifleSight& sight);
    void take(GameObject* object, const RifleSight& sight);

    Ref<GameObject> target_;
    Ref<Collider> part_;
    bool inSight_ = false;
    Ref<GameObject> nearest_;  // from the last look: in sight when any is, else the nearest alive
    bool nearestInSight_ = false;
    double nextLook_ = 0.0;
    std::vector<Blocked> blocked_;
};

}  // namespace rg
