/*
 * Places objects in a tree and converts between local and world poses. The tree itself lives in
 * GameObject and Scene, so hierarchy calls go through the owning object, while only the local
 * position, rotation and scale are stored here as the source of truth. World setters convert into
 * the parent's space and end in the local setters, which mark the subtree dirty and stamp it with
 * the engine's move epoch. The world matrix is rebuilt on the next read, parents first, and
 * TransformWatch compares the stamps to tell what has moved.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <spdlog/fmt/fmt.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace rg {

namespace {
const glm::vec3 kRight(1, 0, 0);
const glm::vec3 kUp(0, 1, 0);
const glm::vec3 kForward(0, 0, 1);

// Wraps an angle into [0, 360). fmod keeps the sign of its input, so -450 becomes -90 and then
// 270.
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (360.0f - d < 1e-4f) d = 0;  // -0.00001 reads as 0, not 359.99999
    return d;
}

// Divides per component, giving 0 where the divisor is 0, so that a flattened parent axis does not
// put infinity or NaN into a local scale.
glm::vec3 safeDivide(glm::vec3 a, glm::vec3 b) {
    auto div = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}

std::string vecText(glm::vec3 v) {
    return fmt::format("({:g}, {:g}, {:g})", v.x, v.y, v.z);
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

bool Transform::setParent(Transform* newParent, bool worldPositionStays) {
    GameObject& self = gameObject();
    // Already in place: the sibling order is left alone too.
    if (newParent == parent()) return true;
    // isChildOf counts the transform itself, so this refuses self-parenting as well as cycles.
    if (newParent && newParent->isChildOf(*this)) return false;
    if (newParent && &newParent->gameObject().engine() != &self.engine()) return false;

    // The world pose must be read before detaching, while the old ancestors still define it.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();

    // From here until it is handed on, this local pointer owns the object. Moving the pointer does
    // not move the object, so `self` stays valid throughout.
    std::unique_ptr<GameObject> owned = self.takeFromOwner();
    if (newParent) {
        GameObject& p = newParent->gameObject();
        self.parent_ = &p;
        self.moveToScene(*p.scene());
        p.children_.push_back(std::move(owned));
    } else {
        // Passing the root count as the index appends the object after the existing roots.
        self.scene()->adoptRoot(std::move(owned), self.scene()->rootCount());
    }

    if (worldPositionStays) {
        if (newParent) {
            // Solves world = parent * local for each part. With a world scale of 6 under a parent
            // scale of 2, the local scale becomes 3.
            localPosition_ = newParent->inverseTransformPoint(worldPos);
            localRotation_ = glm::normalize(glm::inverse(newParent->rotation()) * worldRot);
            localScale_ = safeDivide(worldScale, newParent->lossyScale());
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    // The pose fields were written directly, without the setters, and even an unchanged local pose
    // means a new world pose under another parent.
    markWorldDirty();
    // Active state is inherited, so it is worked out again from the new parent; a root has nothing
    // above it to switch it off.
    self.refreshActive(newParent ? newParent->gameObject().activeInHierarchy() : true);
    return true;
}

std::size_t Transform::childCount() const {
    return gameObject().childCount();
}

Transform& Transform::child(std::size_t index) const {
    return gameObject().child(index).transform();
}

Transform& Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform&>(*t);
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform* Transform::find(std::string_view path) const {
    GameObject* found = gameObject().find(path);
    return found ? &found->transform() : nullptr;
}

namespace {
// Linear search by address through a list of owning pointers; -1 when the object is not in it.
template <class Owned>
int indexIn(const Owned& list, const GameObject& object) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &object) return static_cast<int>(i);
    }
    return -1;
}

// `to` is the item's final index, counted after its removal: moving A from 0 to 2 in [A, B, C, D]
// leaves [B, C, D], then gives [B, C, A, D]. `from` must be a valid index.
template <class Owned>
void moveWithin(Owned& list, int from, int to) {
    to = std::clamp(to, 0, static_cast<int>(list.size()) - 1);
    auto item = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(item));
}
}  // namespace

int Transform::siblingIndex() const {
    GameObject& self = gameObject();
    return self.parent() ? indexIn(self.parent()->children_, self)
                         : static_cast<int>(self.scene()->rootIndex(self));
}

void Transform::setSiblingIndex(int index) {
    GameObject& self = gameObject();
    const int from = siblingIndex();
    if (self.parent()) {
        moveWithin(self.parent()->children_, from, index);
    } else {
        // Negative values are raised to 0 before the cast, which would otherwise turn them into
        // huge unsigned numbers.
        self.scene()->moveRoot(static_cast<std::size_t>(from), static_cast<std::size_t>(std::max(index, 0)));
    }
}

void Transform::setAsLastSibling() {
    GameObject& self = gameObject();
    const std::size_t count = self.parent() ? self.parent()->childCount() : self.scene()->rootCount();
    // The count includes this object, so the last slot is count - 1.
    setSiblingIndex(static_cast<int>(count) - 1);
}

void Transform::setAsFirstSibling() {
    setSiblingIndex(0);
}

void Transform::setLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    markWorldDirty();
}

void Transform::setLocalRotation(glm::quat q) {
    localRotation_ = glm::normalize(q);
    markWorldDirty();
}

glm::vec3 Transform::localEulerAngles() const {
    return toEuler(localRotation_);
}

void Transform::setLocalEulerAngles(glm::vec3 degrees) {
    setLocalRotation(euler(degrees));
}

void Transform::setLocalScale(glm::vec3 s) {
    localScale_ = s;
    markWorldDirty();
}

glm::vec3 Transform::position() const {
    // A root's local position is its world position, so no matrix has to be built.
    if (!parent()) return localPosition_;
    return glm::vec3(localToWorldMatrix()[3]);
}

void Transform::setPosition(glm::vec3 p) {
    Transform* up = parent();
    setLocalPosition(up ? up->inverseTransformPoint(p) : p);
}

// Multiplies rotations up the parent chain on each call, uncached. Working from quaternions rather
// than the world matrix keeps scale out of the result.
glm::quat Transform::rotation() const {
    Transform* up = parent();
    return up ? up->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(glm::quat q) {
    Transform* up = parent();
    setLocalRotation(up ? glm::inverse(up->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const {
    return toEuler(rotation());
}

void Transform::setEulerAngles(glm::vec3 degrees) {
    setRotation(euler(degrees));
}

// Multiplies scales per component up the chain, so with rotated, unevenly scaled parents it can
// differ from what the world matrix does.
glm::vec3 Transform::lossyScale() const {
    Transform* up = parent();
    return up ? up->lossyScale() * localScale_ : localScale_;
}

// The order is free: each call depends only on the parent's pose and writes its own local field.
void Transform::setPositionAndRotation(glm::vec3 p, glm::quat q) {
    setPosition(p);
    setRotation(q);
}

glm::vec3 Transform::forward() const {
    return rotation() * kForward;
}
glm::vec3 Transform::right() const {
    return rotation() * kRight;
}
glm::vec3 Transform::up() const {
    return rotation() * kUp;
}

void Transform::translate(glm::vec3 delta, bool inWorldSpace) {
    // The delta is rotated but not scaled, so one unit is one world unit: at a yaw of 90 degrees,
    // (0, 0, 1) moves the object along +X.
    if (!inWorldSpace) delta = rotation() * delta;
    if (!parent()) {
        setLocalPosition(localPosition_ + delta);
    } else {
        setPosition(position() + delta);
    }
}

void Transform::rotate(glm::vec3 eulerDegrees, bool inWorldSpace) {
    const glm::quat turn = euler(eulerDegrees);
    if (inWorldSpace) {
        // Multiplying on the left turns about world axes; on the right, as below, about the
        // object's own axes.
        setRotation(turn * rotation());
    } else {
        setLocalRotation(localRotation_ * turn);
    }
}

void Transform::rotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
    // A zero axis has no direction and cannot be normalized.
    if (glm::dot(axis, axis) == 0) return;
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Swings the offset from the point, then turns the object by the same amount. About the
    // origin, 90 degrees around +Y takes (1, 0, 0) to (0, 0, -1).
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

void Transform::lookAt(glm::vec3 target, glm::vec3 worldUp) {
    const glm::vec3 direction = target - position();
    // The limit is on the squared length, so targets within about 1e-6 units are ignored.
    if (glm::dot(direction, direction) < 1e-12f) return;
    setRotation(lookRotation(direction, worldUp));
}

// The reference is to the cached matrix, whose contents change when a later read rebuilds it; copy
// it to keep an old pose.
const glm::mat4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        // Builds translation * rotation * scale, so a point is scaled first, then rotated, then
        // moved.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
        local = glm::scale(local, localScale_);
        Transform* up = parent();
        // The recursion cleans each ancestor before this node is marked clean, which is the rule
        // markMoved relies on to stop early.
        world_ = up ? up->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

// Inverted afresh on each call; keep the result when converting many points.
glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::transformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::transformDirection(glm::vec3 local) const {
    return rotation() * local;
}

glm::vec3 Transform::inverseTransformDirection(glm::vec3 world) const {
    return glm::inverse(rotation()) * world;
}

// Lists only the parts that differ from the default pose, such as "position=(1, 2, 0) scale=(2, 2,
// 2)"; the default pose gives an empty string.
std::string Transform::describe() const {
    std::string text;
    auto add = [&](std::string part) {
        if (!text.empty()) text += ' ';
        text += part;
    };
    if (localPosition_ != glm::vec3(0)) add("position=" + vecText(localPosition_));
    const glm::vec3 angles = localEulerAngles();
    if (angles != glm::vec3(0)) add("rotation=" + vecText(angles));
    if (localScale_ != glm::vec3(1)) add("scale=" + vecText(localScale_));
    return text;
}

glm::quat Transform::euler(glm::vec3 degrees) {
    // Most turns are about one axis; skipping the zero ones saves sine/cosine pairs and products.
    glm::quat q(1, 0, 0, 0);
    // The product is Y * X * Z, so Z acts on a vector first. toEuler must extract in this same
    // order.
    if (degrees.y != 0) q = glm::angleAxis(glm::radians(degrees.y), kUp);
    if (degrees.x != 0) q = q * glm::angleAxis(glm::radians(degrees.x), kRight);
    if (degrees.z != 0) q = q * glm::angleAxis(glm::radians(degrees.z), kForward);
    return q;
}

// Reads angles back in euler's order, returned as (pitch, yaw, roll). The rotation survives a
// round trip but the numbers may not: pitch comes out within 90 degrees of level, so (100, 0, 0)
// reads as about (80, 180, 180).
glm::vec3 Transform::toEuler(glm::quat q) {
    float yaw = 0, pitch = 0, roll = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), yaw, pitch, roll);
    return {wrapDegrees(glm::degrees(pitch)), wrapDegrees(glm::degrees(yaw)),
            wrapDegrees(glm::degrees(roll))};
}

glm::quat Transform::lookRotation(glm::vec3 forward, glm::vec3 up) {
    const glm::vec3 f = glm::normalize(forward);
    // The operand order fixes handedness: +Y cross +Z gives +X, so looking along +Z with +Y up
    // yields the identity.
    glm::vec3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) {
        // Looking straight along `up`: any right angle works; pick one that is stable.
        r = glm::cross(std::abs(f.y) < 0.99f ? kUp : kForward, f);
    }
    r = glm::normalize(r);
    // Already unit length, since f and r are perpendicular unit vectors. The three become the
    // matrix columns, the images of +X, +Y and +Z.
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::quat Transform::slerp(glm::quat a, glm::quat b, float t) {
    return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

// Marks only this node's cache dirty; it neither walks the children nor changes movedEpoch_.
void Transform::copyPoseFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    worldDirty_ = true;
}

void Transform::markWorldDirty() {
    markMoved(gameObject().engine().moveEpoch());
}

void Transform::markMoved(std::uint64_t epoch) {
    // A clean child always has a clean parent (the parent is computed first), so a dirty node
    // already has a dirty subtree; and a subtree is stamped whole. So a node both dirty and
    // stamped with this epoch needs nothing more, and the walk stops there.
    if (worldDirty_ && movedEpoch_ == epoch) return;
    worldDirty_ = true;
    movedEpoch_ = epoch;
    GameObject& self = gameObject();
    for (std::size_t i = 0; i < self.childCount(); ++i) self.child(i).transform().markMoved(epoch);
}

// Call once per step, before moved(). If one look stores 5, the next makes 5 the previous mark, so
// stamps of 6 and up count as moved and 5 does not.
void TransformWatch::look(Engine& engine) {
    previous_ = current_;
    current_ = engine.closeMoveEpoch();
}

}  // namespace rg
