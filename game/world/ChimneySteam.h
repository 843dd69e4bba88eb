// ChimneySteam: puffs of steam rising from a standing locomotive's chimney, drifting back over the
// train, swelling and fading as they go, so an idle engine still looks alive.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class MeshRenderer;
class Transform;

class ChimneySteam : public Component {
  public:
    static constexpr int kPuffs = 8;
    static constexpr float kLifeSeconds = 3.2f;  // from the chimney to gone

    // Builds the puffs, "puff1".."puff8", as children of this object (the chimney's mouth).
    void awake() override;
    void update() override;
    std::string describe() const override;

  private:
    struct Puff {
        Ref<Transform> transform;
        Ref<MeshRenderer> renderer;
    };
    void placeAll() const;
    void place(const Puff& puff, float age) const;

    std::vector<Puff> puffs_;
    float elapsed_ = 0.0f;
};

}  // namespace rg
