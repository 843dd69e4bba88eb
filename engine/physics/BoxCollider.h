// BoxCollider: a box `size` across in the object's local axes, scaled with the object.
#pragma once

#include "engine/physics/Collider.h"

namespace rg {

class BoxCollider : public Collider {
  public:
    BoxCollider() = default;
    explicit BoxCollider(glm::vec3 size, glm::vec3 center = glm::vec3(0.0f))
        : Collider(center), size_(size) {}

    glm::vec3 size() const { return size_; }  // local units, before the object's scale
    void setSize(glm::vec3 size);             // negative parts count as their magnitude

  protected:
    std::unique_ptr<btCollisionShape> makeShape(glm::vec3 worldScale,
                                                std::shared_ptr<const void>& keepAlive) const override;
    std::string describeShape() const override;

  private:
    glm::vec3 size_{1.0f};
};

}  // namespace rg
