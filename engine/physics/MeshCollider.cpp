/*
 * Turns a mesh into a Bullet collision shape for its object. makeShape() borrows one unscaled
 * triangle tree per mesh from PhysicsWorld and wraps it in a small scaled shape of the collider's
 * own, so a change of scale needs no new tree.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace rg {

void MeshCollider::setMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    shapeChanged();
}

void MeshCollider::appendTriangles(std::vector<glm::vec3>& corners) const {
    if (!mesh_) return;
    const glm::mat4& toWorld = transform().localToWorldMatrix();
    for (const Vertex& v : mesh_->vertices)
        corners.push_back(glm::vec3(toWorld * glm::vec4(v.position, 1.0f)));
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(glm::vec3 worldScale,
                                                          std::shared_ptr<const void>& keepAlive) const {
    if (!mesh_ || mesh_->triangleCount() == 0) {
        // Lets go of the tree of an earlier mesh, which this shape does not need.
        keepAlive.reset();
        return std::make_unique<btEmptyShape>();
    }
    std::shared_ptr<btBvhTriangleMeshShape> tree = PhysicsWorld::of(gameObject().engine()).meshShape(mesh_);
    auto scaled = std::make_unique<btScaledBvhTriangleMeshShape>(tree.get(), detail::toBullet(worldScale));
    // The scaled shape holds only a raw pointer to the tree, so keepAlive must last as long as the
    // shape.
    keepAlive = std::move(tree);
    return scaled;
}

std::string MeshCollider::describeShape() const {
    return fmt::format("triangles={}", mesh_ ? mesh_->triangleCount() : 0);
}

}  // namespace rg
