// Collider: a shape on an object that trigger volumes and ray casts can meet, sized from the
// object's transform (its world scale). The concrete shapes are BoxCollider, SphereCollider,
// CapsuleCollider and MeshCollider.
//
// While enabled on an active object a collider is part of its engine's PhysicsWorld and listed in
// its engine's registry of colliders, whatever its shape (engine.registry<Collider>()). A trigger
// collider is a volume: it reports the colliders that enter and leave it (onTriggerEnter /
// onTriggerExit on the components of both objects) and takes no part in queries unless asked.
// Two colliders meet only if at least one is a trigger, they sit on different objects, they do not
// belong to the same Rigidbody and their layers meet (PhysicsWorld::setLayersMeet).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"

class btCollisionObject;
class btCollisionShape;

namespace rg {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
  public:
    using ListedAs = Collider;  // enabled colliders of every shape: engine.registry<Collider>()

    ~Collider() override;

    // --- What it is
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    int layer() const { return layer_; }  // 0 to 31; queries and the layers that meet go by it
    void setLayer(int layer);             // clamped to 0 to 31
    // The object's tag, for the game's tag tests ("Dino", "Train", "Player").
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;
    // The nearest Rigidbody on this object or above it, or null.
    Rigidbody* attachedRigidbody() const { return body_.get(); }
    // Whether the two can ever report each other: one is a trigger, they are on different objects
    // and not parts of the same body.
    bool canMeet(const Collider& other) const;

    // --- Where it is, from the transform as it is now
    // The shape's middle in the object's local space (before scaling); zero by default.
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 center);
    Bounds bounds() const;  // world-space box round the shape
    // The shape's surface as triangles in world space, three corners each, appended to `corners`
    // (the navigation bake reads ground and obstacles this way). Round shapes come as polyhedra.
    virtual void appendTriangles(std::vector<glm::vec3>& corners) const;

    void onEnable() override;
    void onDisable() override;
    std::string describe() const override;

  protected:
    Collider();
    explicit Collider(glm::vec3 center);

    // A new Bullet shape for the object's world scale (absolute per axis), centred on the shape's
    // own origin. `keepAlive` receives whatever the shape points into (a shared triangle mesh).
    virtual std::unique_ptr<btCollisionShape> makeShape(glm::vec3 worldScale,
                                                        std::shared_ptr<const void>& keepAlive) const = 0;
    // The shape's own settings changed (a size or a mesh): rebuild it at the next step.
    void shapeChanged();
    // The shape's own part of the dump ("size=1x2x1"); the base adds trigger and layer.
    virtual std::string describeShape() const = 0;

  private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    // The collision object placed where the transform is now; builds or rebuilds the shape if the
    // world scale or the settings changed. Returns whether anything moved or changed.
    bool syncPose();
    void refreshBody();
    glm::mat4 shapeToWorld() const;  // object pose (no scale) with the scaled centre offset

    glm::vec3 center_{0.0f};
    bool trigger_ = false;
    int layer_ = 0;
    std::uint32_t id_ = 0;                   // the world's creation number, 0 until first enabled
    bool shapeDirty_ = true;                 // settings changed since the shape was made
    glm::vec3 shapeScale_{0.0f};             // the world scale shape_ was made for
    glm::mat4 syncedMatrix_{0.0f};           // the object's matrix at the last sync (all zero: never)
    std::shared_ptr<const void> keepAlive_;  // before shape_: outlives it
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    PhysicsWorld* world_ = nullptr;  // its engine's world while it is in it
    Ref<Rigidbody> body_;
};

}  // namespace rg
