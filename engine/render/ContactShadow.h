// ContactShadow: a round soft shadow on the ground under a character or vehicle, for the low
// graphics setting, where no shadow map is drawn.
//
// Every contact shadow is one copy of the same small disc, dark in the middle and fading out to
// its rim, laid flat at the object's feet (its position) and sized by `radius`. They go out in one
// instanced draw; with the shadow map on they are not drawn at all.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/render/Material.h"

namespace rg {

class ContactShadow : public Component {
  public:
    using ListedAs = ContactShadow;  // enabled contact shadows: engine.registry<ContactShadow>()

    explicit ContactShadow(float radius = 0.6f) : radius_(radius) {}

    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }

    // The shared disc (unit radius, facing up) and its unlit material.
    const MeshPtr& mesh() const { return mesh_; }
    const MaterialPtr& material() const { return material_; }
    // Where the disc lies this frame: under the object, a hair above its feet.
    glm::mat4 placement() const;

    void awake() override;
    std::string describe() const override;

  private:
    float radius_;
    MeshPtr mesh_;
    MaterialPtr material_;
};

}  // namespace rg
