// ProgressRing: a flat ring lying on the ground whose arc fills clockwise (seen from above) from
// its front (+Z) as its fill amount goes from 0 to 1 — a progress bar shown in the world, such
// as the end point's while the player stands in it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"

namespace rg {

class MeshRenderer;

class ProgressRing : public Component {
  public:
    static constexpr int kSegments = 36;  // the arc fills in steps of one segment

    // Builds a mesh for every step (kSegments + 1 of them, so changing the fill allocates nothing)
    // of a ring between the two radii, its top `height` above its object.
    ProgressRing(float outerRadius, float innerRadius, float height = 0.06f);

    // 0..1 (clamped): the share of the ring shown filled, to the nearest segment.
    float fillAmount() const { return fill_; }
    void setFillAmount(float amount);

    // Shows the ring on the object's MeshRenderer, adding one if it has none.
    void awake() override;
    std::string describe() const override;

  private:
    void show();

    std::vector<MeshPtr> steps_;
    float fill_ = 0.0f;
    Ref<MeshRenderer> renderer_;
};

}  // namespace rg
