// ContactShadow: a round soft shadow on the ground under a character or vehicle, for the low
// graphics setting, where no shadow map is drawn.
//
// Every contact shadow is one copy of the same small disc, dark in the middle and fading out to
// its rim, sized by `radius` across and `length` along the object's forward (the same for a round
// one). It lies on the ground found under the object this frame, tilted to the ground's slope
// (ContactShadowGrounding finds it); with no ground found it lies flat at the object's feet (its
// position). They go out in one instanced draw; with the shadow map on they are not drawn at all.
#pragma once

#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/render/Material.h"

namespace rg {

class ContactShadow : public Component {
  public:
    using ListedAs = ContactShadow;  // enabled contact shadows: engine.registry<ContactShadow>()

    // How far above the ground (or the feet) the disc lies by default: enough that the ground
    // does not cover it.
    static constexpr float kDefaultLift = 0.03f;

    explicit ContactShadow(float radius = 0.6f) : radius_(radius), length_(radius) {}
    // `lift` raises the disc over what lies on the ground under the object, such as a track bed.
    ContactShadow(float radius, float length, float lift = kDefaultLift)
        : radius_(radius), length_(length), lift_(lift) {}

    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }
    float length() const { return length_; }

    // The ground under the object this frame: a point on it and its upward normal. Cleared, the
    // shadow lies flat at the feet.
    void setGround(glm::vec3 point, glm::vec3 normal);
    void clearGround() { grounded_ = false; }
    bool grounded() const { return grounded_; }

    // The shared disc (unit radius, facing up) and its unlit material.
    const MeshPtr& mesh() const { return mesh_; }
    const MaterialPtr& material() const { return material_; }
    // Where the disc lies this frame: a hair above the ground under the object, or its feet.
    glm::mat4 placement() const;

    void awake() override;
    std::string describe() const override;

  private:
    float radius_;
    float length_;
    float lift_ = kDefaultLift;
    bool grounded_ = false;
    glm::vec3 groundPoint_{0.0f};
    glm::vec3 groundNormal_{0.0f, 1.0f, 0.0f};
    MeshPtr mesh_;
    MaterialPtr material_;
};

}  // namespace rg
