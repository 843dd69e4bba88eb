/*
 * Builds a Bullet capsule from a radius and a tip-to-tip height along one local axis. The setters
 * only mark the shape stale; the base class calls makeShape when it next needs one.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <fmt/format.h>

namespace rg {

void CapsuleCollider::setRadius(float radius) {
    radius_ = std::abs(radius);
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = std::abs(height);
    shapeChanged();
}

void CapsuleCollider::setAxis(CapsuleAxis axis) {
    axis_ = axis;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(glm::vec3 worldScale,
                                                             std::shared_ptr<const void>&) const {
    const int along = static_cast<int>(axis_);
    // The two axes across the rod, wrapping past Z. Along Y at scale (1, 3, 2), across is 2:
    // radius 0.5 becomes 1, and height 2 leaves 6 - 2 = 4 straight.
    const float across = std::max(worldScale[(along + 1) % 3], worldScale[(along + 2) % 3]);
    const float radius = std::abs(radius_) * across;
    // Our height runs tip to tip; Bullet's is the straight part between the two half-balls.
    const float straight = std::max(std::abs(height_) * worldScale[along] - 2.0f * radius, 0.0f);
    switch (axis_) {
        case CapsuleAxis::X:
            return std::make_unique<btCapsuleShapeX>(radius, straight);
        case CapsuleAxis::Z:
            return std::make_unique<btCapsuleShapeZ>(radius, straight);
        case CapsuleAxis::Y:
            break;
    }
    // Bullet's plain capsule already stands along Y.
    return std::make_unique<btCapsuleShape>(radius, straight);
}

std::string CapsuleCollider::describeShape() const {
    // Indexed by the enum's value, so the order must match CapsuleAxis.
    static constexpr const char* kAxes[] = {"x", "y", "z"};
    return fmt::format("radius={:g} height={:g} axis={}", radius_, height_, kAxes[static_cast<int>(axis_)]);
}

}  // namespace rg
