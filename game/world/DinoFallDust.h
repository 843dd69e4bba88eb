// DinoFallDust: the puff of dust a dinosaur throws up as its body hits the ground in the death
// fall — a low ring of clouds round where the body comes to rest, swelling, settling and fading in
// under a second, once per death. It watches the DinoGait on the same object.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace rg {

class DinoGait;
class MeshRenderer;
class Transform;

class DinoFallDust : public Component {
  public:
    static constexpr float kLandsAt = 0.8f;  // the fall's share at which the body meets the ground
    static constexpr float kSeconds = 0.9f;  // from the thud to gone
    static constexpr int kFadeSteps = 6;

    // Builds the hidden cloud "fall_dust" under this object, sized to the hide "Object06".
    void awake() override;
    void update() override;
    // `dust=none|rising|settled`
    std::string describe() const override;

  private:
    Ref<DinoGait> gait_;
    Ref<Transform> cloud_;
    Ref<MeshRenderer> renderer_;
    std::array<MaterialPtr, kFadeSteps> fade_;
    float radius_ = 1.0f;
    float age_ = -1.0f;  // seconds since the thud; below 0 before it
};

}  // namespace rg
