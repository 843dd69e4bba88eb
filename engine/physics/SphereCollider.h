// SphereCollider: a ball scaled by the largest of the object's world scale axes.
#pragma once

#include "engine/physics/Collider.h"

namespace rg {

class SphereCollider : public Collider {
  public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, glm::vec3 center = glm::vec3(0.0f))
        : Collider(center), radius_(radius) {}

    float radius() const { return radius_; }  // local units, before the object's scale
    void setRadius(float radius);             // negative counts as its magnitude

  protected:
    std::unique_ptr<btCollisionShape> makeShape(glm::vec3 worldScale,
                                                std::shared_ptr<const void>& keepAlive) const override;
    std::string describeShape() const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace rg
