// TargetFinder: what the autoplay player shoots at — the nearest live dinosaur or poacher, as a
// player picks the closest threat and stays on it until it is down. It reads where they are from
// the scene (the dinosaurs the waves brought in, the level's gathered poachers) and aims at the
// middle of a target's body, its largest solid collider.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace rg {

class Collider;
class GameObject;

class TargetFinder {
  public:
    static constexpr double kLookAgain = 0.3;     // real seconds between looks round the scene
    static constexpr double kBlockedFor = 4.0;    // a target the shots cannot reach is left this long
    static constexpr float kSwitchCloser = 0.5f;  // another target must be this much nearer to switch

    // The target to shoot from `eye`, or null when nothing is left alive. Keeps the current one
    // while it lives, unless another has come much closer.
    GameObject* choose(glm::vec3 eye, double now);
    GameObject* current() const { return target_.get(); }
    // Where to aim on the current target (its body's middle); `eye` when there is none.
    glm::vec3 aimPoint(glm::vec3 eye) const;
    // Half the body's smallest side: how far off its middle a shot still lands.
    float bodyRadius() const;
    // The shots at the current target keep striking something else: leave it for a while.
    void blockCurrent(double now);
    void forget();

    // Whether a dinosaur or poacher still stands.
    static bool alive(const GameObject& target);
    // "Raptor", "Poacher_Enemy 1"; "nothing" without a target.
    std::string currentName() const;

  private:
    void look(glm::vec3 eye, double now);
    bool blocked(const GameObject& object, double now) const;
    void take(GameObject* object);

    struct Blocked {
        Ref<GameObject> object;
        double until;
    };

    Ref<GameObject> target_;
    Ref<Collider> body_;
    Ref<GameObject> nearest_;  // from the last look
    double nextLook_ = 0.0;
    std::vector<Blocked> blocked_;
};

}  // namespace rg
