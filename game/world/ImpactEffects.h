// ImpactEffects: what a shot kicks up where it lands — a spray of blood from a dinosaur or a
// poacher with the "blood" option on, a puff of dust otherwise and wherever it strikes the ground
// or the train. A small pool of sprays is built once and reused, oldest first.
#pragma once

#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kits/character/Shot.h"

namespace rg {

class GameObject;
class SniperRifle;

class ImpactEffects : public Component {
  public:
    static constexpr int kSprays = 6;
    static constexpr int kBits = 7;  // pieces flying out of one spray
    static constexpr float kSeconds = 0.5f;

    // `blood` is the player's option (settings key "blood", read when the mission starts).
    ImpactEffects(SniperRifle& rifle, bool blood);

    void awake() override;  // builds the pool and listens to the rifle
    void update() override;
    // `blood=true sprays=1 last=blood`
    std::string describe() const override;

  private:
    struct Spray {
        Ref<GameObject> blood, dust;
        glm::vec3 at{0.0f};
        glm::vec3 normal{0.0f, 1.0f, 0.0f};
        float age = kSeconds;  // at kSeconds it is over
        bool isBlood = false;
    };
    void land(const ShotOutcome& shot);
    void pose(Spray& spray);

    Ref<SniperRifle> rifle_;
    bool blood_;
    std::array<Spray, kSprays> sprays_;
    int next_ = 0;
    const char* last_ = "none";
};

}  // namespace rg
