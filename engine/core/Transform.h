// Transform: an object's place in the hierarchy and its position, rotation and scale.
//
// Conventions: left-handed, Y up, +Z forward, +X right (the usual game-engine axes). Euler angles
// are degrees applied Z, then X, then Y (roll, pitch, yaw), and read back in [0, 360).
// The world matrix is cached and recomputed lazily after a change to this transform or an ancestor.
//
// Moved transforms: every change to a world pose (its own, or an ancestor's carrying it along) is
// stamped with the engine's move epoch, so a system visits only what moved since it last looked:
//       TransformWatch watch_;                      // one per system
//       watch_.look(engine);                        // at the start of each step
//       for (Collider* c : engine.registry<Collider>())
//           if (watch_.moved(c->transform())) sync(*c);
// A transform reads as moved to every watch that has not looked since it was made or reparented.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace rg {

class Engine;

class Transform : public Component {
  public:
    Transform() = default;

    // --- Hierarchy (children are the owning object's child objects, in order)
    Transform* parent() const;
    // Moves this object under `parent` (null: to the scene's roots). worldPositionStays keeps the
    // world pose; otherwise the local pose is kept. Refuses (returns false) cycles and cross-engine moves.
    bool setParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const;
    Transform& child(std::size_t index) const;  // index < childCount()
    Transform& root() const;
    bool isChildOf(const Transform& ancestor) const;  // true for itself too
    Transform* find(std::string_view path) const;     // "a/b/c" below this one; null if none
    int siblingIndex() const;
    void setSiblingIndex(int index);  // clamped
    void setAsLastSibling();
    void setAsFirstSibling();

    // --- Local pose (relative to the parent)
    glm::vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(glm::vec3 p);
    glm::quat localRotation() const { return localRotation_; }
    void setLocalRotation(glm::quat q);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 localScale() const { return localScale_; }
    void setLocalScale(glm::vec3 s);

    // --- World pose
    glm::vec3 position() const;
    void setPosition(glm::vec3 p);
    glm::quat rotation() const;
    void setRotation(glm::quat q);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(glm::vec3 degrees);
    glm::vec3 lossyScale() const;  // world scale, ignoring skew
    void setPositionAndRotation(glm::vec3 p, glm::quat q);

    // --- Directions in world space
    glm::vec3 forward() const;  // +Z
    glm::vec3 right() const;    // +X
    glm::vec3 up() const;       // +Y

    // --- Moving
    void translate(glm::vec3 delta, bool inWorldSpace = false);  // local axes by default
    void rotate(glm::vec3 eulerDegrees, bool inWorldSpace = false);
    void rotateAround(glm::vec3 point, glm::vec3 axis, float degrees);
    // Turns so forward points at target (no change if target is this position).
    void lookAt(glm::vec3 target, glm::vec3 worldUp = glm::vec3(0, 1, 0));

    // --- Matrices and conversions
    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 transformPoint(glm::vec3 local) const;
    glm::vec3 inverseTransformPoint(glm::vec3 world) const;
    glm::vec3 transformDirection(glm::vec3 local) const;  // rotation only
    glm::vec3 inverseTransformDirection(glm::vec3 world) const;

    std::string describe() const override;

    // --- Moves (see the top of this file)
    // The engine's move epoch of the last change to this world pose.
    std::uint64_t movedEpoch() const { return movedEpoch_; }

    // --- Helpers
    static glm::quat euler(glm::vec3 degrees);  // degrees (Z, X, Y order) to rotation
    static glm::vec3 toEuler(glm::quat q);      // rotation to degrees in [0, 360)
    static glm::quat lookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0, 1, 0));
    static glm::quat slerp(glm::quat a, glm::quat b, float t);  // shortest path, t clamped to [0, 1]

  protected:
    // Copies the pose of the transform this one replaces (RectTransform swaps in this way).
    void copyPoseFrom(const Transform& other);

  private:
    friend class GameObject;
    void markWorldDirty();
    void markMoved(std::uint64_t epoch);

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
    std::uint64_t movedEpoch_ = 0;
};

// One system's memory of when it last looked at the transforms (see the top of this file).
class TransformWatch {
  public:
    // Starts a look: moves made before now count for this look, later ones for the next.
    void look(Engine& engine);
    // Whether the transform moved between the previous look and this one (always, before any).
    bool moved(const Transform& transform) const { return transform.movedEpoch() > previous_; }

  private:
    std::uint64_t previous_ = 0;
    std::uint64_t current_ = 0;
};

}  // namespace rg
