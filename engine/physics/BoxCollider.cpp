/*
 * Builds a Bullet box from a full local size; setSize only marks the shape for rebuilding.
 */
#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <fmt/format.h>

#include "engine/physics/BulletMath.h"

namespace rg {

void BoxCollider::setSize(glm::vec3 size) {
    size_ = glm::abs(size);
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(glm::vec3 worldScale,
                                                         std::shared_ptr<const void>&) const {
    // Bullet takes half extents: size 2x4x6 at scale 1 gives 1x2x3. The constructor stores signed
    // sizes, hence abs.
    return std::make_unique<btBoxShape>(detail::toBullet(glm::abs(size_) * worldScale * 0.5f));
}

std::string BoxCollider::describeShape() const {
    return fmt::format("size={:g}x{:g}x{:g}", size_.x, size_.y, size_.z);
}

}  // namespace rg
