/*
 * Keeps one Bullet collision object matched to a game object's transform and settings.
 * shapeChanged() only marks the shape dirty, and syncPose() rebuilds it later; trigger, layer and
 * body changes go straight to the world, which takes the object out and puts it back. bounds() and
 * appendTriangles() work from the transform as it is now, through temporary shapes where needed,
 * so they also serve a collider that was never enabled.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace rg {

Collider::Collider() = default;
Collider::Collider(glm::vec3 center) : center_(center) {}
Collider::~Collider() = default;

void Collider::setTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    if (world_) world_->refresh(*this);
}

void Collider::setLayer(int layer) {
    layer_ = std::clamp(layer, 0, kLayerCount - 1);
    if (world_) world_->refresh(*this);
}

const std::string& Collider::tag() const {
    return gameObject().tag();
}

bool Collider::compareTag(std::string_view tag) const {
    return gameObject().compareTag(tag);
}

// Two colliders without a body may meet; only a shared, non-null body rules a pair out.
bool Collider::canMeet(const Collider& other) const {
    if (!trigger_ && !other.trigger_) return false;
    if (&gameObject() == &other.gameObject()) return false;
    const Rigidbody* body = body_.get();
    return body == nullptr || body != other.body_.get();
}

void Collider::setCenter(glm::vec3 center) {
    center_ = center;
    // The centre is not part of the shape, but the dirty flag gets syncPose() past its return for
    // an unchanged matrix.
    shapeChanged();
}

void Collider::shapeChanged() {
    shapeDirty_ = true;
}

glm::mat4 Collider::shapeToWorld() const {
    const Transform& t = transform();
    // Scale stays out of the pose because the shape already has it. Only the offset is scaled:
    // centre (0, 1, 0) at scale 2 sits two units from the object's origin.
    glm::mat4 pose = glm::mat4_cast(t.rotation());
    pose[3] = glm::vec4(t.transformPoint(center_), 1.0f);
    return pose;
}

bool Collider::syncPose() {
    const glm::mat4& matrix = transform().localToWorldMatrix();
    if (!shapeDirty_ && matrix == syncedMatrix_) return false;
    syncedMatrix_ = matrix;
    const glm::vec3 scale = glm::abs(transform().lossyScale());
    if (shapeDirty_ || scale != shapeScale_) {
        shape_ = makeShape(scale, keepAlive_);
        shapeScale_ = scale;
        shapeDirty_ = false;
        // The assignment above freed the old shape, so Bullet's raw pointer to it must be replaced
        // before anything reads it.
        object_->setCollisionShape(shape_.get());
    }
    object_->setWorldTransform(detail::toBullet(shapeToWorld()));
    return true;
}

Bounds Collider::bounds() const {
    const glm::vec3 scale = glm::abs(transform().lossyScale());
    std::shared_ptr<const void> keepAlive;
    std::unique_ptr<btCollisionShape> made;
    const btCollisionShape* shape = shape_.get();
    if (shape == nullptr || shapeDirty_ || scale != shapeScale_) {
        made = makeShape(scale, keepAlive);
        shape = made.get();
    }
    btVector3 min, max;
    shape->getAabb(detail::toBullet(shapeToWorld()), min, max);
    return Bounds{detail::toGlm(min), detail::toGlm(max)};
}

void Collider::appendTriangles(std::vector<glm::vec3>& corners) const {
    std::shared_ptr<const void> keepAlive;
    const std::unique_ptr<btCollisionShape> shape = makeShape(glm::abs(transform().lossyScale()), keepAlive);
    // A triangle mesh is not convex and adds nothing here; MeshCollider overrides this method.
    if (!shape->isConvex()) return;
    // The hull of the shape's support points in a few dozen directions: exact for a box, a
    // polyhedron for a ball or a capsule, which is all the navigation bake needs.
    btShapeHull hull(static_cast<const btConvexShape*>(shape.get()));
    if (!hull.buildHull(0.0f)) return;
    const glm::mat4 pose = shapeToWorld();
    const btVector3* vertices = hull.getVertexPointer();
    const unsigned int* indices = hull.getIndexPointer();
    for (int i = 0; i < hull.numIndices(); ++i) {
        corners.push_back(glm::vec3(pose * glm::vec4(detail::toGlm(vertices[indices[i]]), 1.0f)));
    }
}

void Collider::refreshBody() {
    Rigidbody* found = nullptr;
    // Walks from the object up to the root, so the nearest usable body wins; inactive ones and
    // those with leaving_ set are passed over.
    for (const GameObject* o = &gameObject(); o != nullptr && found == nullptr; o = o->parent()) {
        for (Rigidbody* body : o->getComponents<Rigidbody>()) {
            if (body->isActiveAndEnabled() && !body->leaving_) {
                found = body;
                break;
            }
        }
    }
    if (found == body_.get()) return;
    body_ = found;
    // The pair filter reads body_ through canMeet(), so pairs Bullet already holds must be found
    // anew.
    if (world_) world_->refresh(*this);
}

void Collider::onEnable() {
    PhysicsWorld::of(gameObject().engine()).add(*this);
}

void Collider::onDisable() {
    if (world_) world_->remove(*this);
}

std::string Collider::describe() const {
    return fmt::format("{}{} layer={}", describeShape(), trigger_ ? " trigger=true" : "", layer_);
}

}  // namespace rg
