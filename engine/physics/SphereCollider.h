// SphereCollider: a ball scaled by the largest of the object's world scale axes.
#pragma once

#include "engine/physics/Collider.h"

namespace rg {

class SphereCollider : public Collider {
  public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, glm::vec3 center = glm::vec3(0.0f))
        : radius_(radius), center_(center) {}

    float radius() const { return radius_; }  // local units, before the object's scale
    void setRadius(float radius);             // negative counts as its magnitude
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 center);

  protected:
    std::unique_ptr<btCollisionShape> makeShape(glm::vec3 worldScale,
                                                std::shared_ptr<const void>& keepAlive) const override;
    glm::vec3 localCentre() const override { return center_; }
    std::string describeShape() const override;

  private:
    float radius_ = 0.5f;
    glm::vec3 center_{0.0f};
};

}  // namespace rg
