// CapsuleCollider: a rounded rod along one local axis, `height` long from tip to tip.
#pragma once

#include "engine/physics/Collider.h"

namespace rg {

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Collider {
  public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, CapsuleAxis axis = CapsuleAxis::Y,
                    glm::vec3 center = glm::vec3(0.0f))
        : Collider(center), radius_(radius), height_(height), axis_(axis) {}

    // Local units before the object's scale. The radius scales with the larger of the two scale
    // axes across the rod, the height with the one along it; a height under two radii is a ball.
    float radius() const { return radius_; }
    void setRadius(float radius);  // negative values count as their magnitude
    float height() const { return height_; }
    void setHeight(float height);
    CapsuleAxis axis() const { return axis_; }
    void setAxis(CapsuleAxis axis);

  protected:
    std::unique_ptr<btCollisionShape> makeShape(glm::vec3 worldScale,
                                                std::shared_ptr<const void>& keepAlive) const override;
    std::string describeShape() const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleAxis axis_ = CapsuleAxis::Y;
};

}  // namespace rg
