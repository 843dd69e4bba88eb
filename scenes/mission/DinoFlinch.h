// DinoFlinch: a dinosaur flinches when a shot strikes it — its hide flashes pale for a moment and
// its whole body shrinks back and recovers, whichever of its colliders was struck. It listens on
// the dinosaur's root, where the hits of all its parts arrive.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "kits/character/HealthListener.h"

namespace rg {

class MeshRenderer;

class DinoFlinch : public HealthListener {
  public:
    static constexpr float kSeconds = 0.18f;
    static constexpr float kShrink = 0.06f;  // of its size, at the start of a flinch

    void awake() override;  // the hide, "Object06"
    void OnTakenHit(const HitRecord& hit) override;
    void update() override;
    // `flinching=true`
    std::string describe() const override;

  private:
    Ref<MeshRenderer> hide_;
    MaterialPtr flash_;
    MaterialPtr worn_;  // the hide's own material, while it flashes
    float left_ = 0.0f;
};

}  // namespace rg
