// DinoFlinch: a dinosaur flinches where a shot strikes it — its hide flashes pale for a moment, and
// its gait snaps the head up and back for a head shot or rolls the body away from the side struck
// for a body shot, recovering over the flinch. It listens on the dinosaur's root, where the hits of
// all its parts arrive.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "kits/character/HealthListener.h"

namespace rg {

class DinoGait;
class MeshRenderer;

class DinoFlinch : public HealthListener {
  public:
    static constexpr float kSeconds = 0.3f;

    void awake() override;  // the hide, "Object06", and the gait
    void OnTakenHit(const HitRecord& hit) override;
    void update() override;
    // `flinching=true where=head`
    std::string describe() const override;

  private:
    void pose() const;

    Ref<MeshRenderer> hide_;
    Ref<DinoGait> gait_;
    MaterialPtr flash_;
    MaterialPtr worn_;  // the hide's own material, while it flashes
    float left_ = 0.0f;
    bool head_ = false;  // the last hit struck the head
    float side_ = 0.0f;  // -1..1: the side the last hit struck, the animal's right positive
};

}  // namespace rg
