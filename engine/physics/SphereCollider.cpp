/*
 * Makes a Bullet sphere from a local radius and the object's world scale.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <fmt/format.h>

namespace rg {

void SphereCollider::setRadius(float radius) {
    radius_ = std::abs(radius);
    shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(glm::vec3 worldScale,
                                                            std::shared_ptr<const void>&) const {
    const float scale = std::max({worldScale.x, worldScale.y, worldScale.z});
    // The constructor stores its radius as given, so the sign is dropped here too: -0.5 at scale
    // (1, 3, 2) gives 1.5.
    return std::make_unique<btSphereShape>(std::abs(radius_) * scale);
}

std::string SphereCollider::describeShape() const {
    return fmt::format("radius={:g}", radius_);
}

}  // namespace rg
