// PhysicsWorld: one engine's collision world on Bullet — its enabled colliders, the trigger events
// of each physics step, and ray and sphere casts.
//
// Each engine gets its own world, kept in the engine's context (EngineContext.h) from the first
// time a collider is enabled there (or a query asks) until the engine goes, so it outlives every
// scene load. The colliders it holds are the engine's registry of enabled colliders
// (ComponentRegistry.h), walked in that registry's order.
// Bullet is used as a collision world only: broadphase, shapes, narrowphase and queries.
//
// A physics step (every fixed step, 0.02 s of game time, after the components' fixedUpdate and
// the navigation system, which has moved the agents by then; see FrameSystem in Engine.h):
//   1. colliders whose object moved, turned or changed scale since the last step are brought up to
//      date in Bullet; the rest cost one comparison of their world matrix;
//   2. Bullet finds the overlapping pairs and the narrowphase decides which of them touch;
//   3. onTriggerExit for pairs that stopped touching, then onTriggerEnter for new ones, each to
//      every component of both objects (and of the body's object when a collider belongs to a
//      Rigidbody elsewhere), in a fixed order.
// Only pairs with a trigger are ever tested, so dinosaurs standing on the ground cost nothing.
// A pair that starts and stops touching between two steps is seen only if it touches at a step.
// A collider that is deactivated or destroyed while touching leaves at once: exits go to both sides
// during its onDisable. Unloading a scene sends no exits for its own colliders.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Mesh.h"
#include "engine/physics/PhysicsQuery.h"
#include "engine/physics/TriggerPairs.h"

class btBvhTriangleMeshShape;

namespace rg {

class Collider;

class PhysicsWorld final {
  public:
    explicit PhysicsWorld(Engine& engine);  // joins the engine's frame as its Physics system
    ~PhysicsWorld();                        // with its engine, once every scene has gone
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- Finding the world
    static PhysicsWorld& of(Engine& engine);  // made on first use
    static PhysicsWorld* existing(Engine& engine);

    // --- Queries. They see colliders where they were at the last step or syncTransforms().
    // The first hit along the ray within maxDistance (capped at 10 km), or nothing. A zero
    // direction hits nothing. Colliders off the mask, and triggers unless asked, are passed through.
    std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      LayerMask mask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Ignore) const;
    // The first collider a ball of `radius` meets when swept from origin along direction; the hit's
    // distance is how far the centre travelled. Colliders already touching the ball at the origin
    // may be reported at distance 0 or missed, as Bullet's sweep sees them.
    std::optional<RaycastHit> sphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                         float maxDistance = std::numeric_limits<float>::infinity(),
                                         LayerMask mask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Ignore) const;

    // --- Which layers meet: all of them, until told otherwise. Colliders on two layers that do not
    // meet never report each other, and cost nothing as they pass: keep scenery trigger volumes off
    // the ground's layer this way. Pairs touching across a pair of layers just parted leave at the
    // next step.
    void setLayersMeet(int a, int b, bool meet);
    bool layersMeet(int a, int b) const;  // layers out of 0 to 31 never meet

    // --- Stepping
    void step();            // one physics step (the order above); the Physics system calls it
    void syncTransforms();  // brings moved colliders up to date now, for queries between steps

    // --- Inspecting
    std::size_t colliderCount() const;  // the collision objects in Bullet: one per enabled collider
    std::size_t touchingPairCount() const { return pairs_.size(); }
    // Bullet triangle trees built for mesh colliders so far; one per mesh while the mesh lives.
    std::size_t meshTreesBuilt() const { return meshTreesBuilt_; }
    // True while the two touch (as of the last step), whichever is the trigger.
    bool touching(const Collider& a, const Collider& b) const;

  private:
    friend class Collider;
    friend class MeshCollider;
    struct Bullet;
    struct MeshShape;

    void add(Collider& collider);
    void remove(Collider& collider);
    void refresh(Collider& collider);  // its shape, trigger flag, layer or body changed
    // The shared triangle tree for a mesh, built on first use and kept while the mesh lives.
    std::shared_ptr<btBvhTriangleMeshShape> meshShape(const MeshPtr& mesh);
    void collectTouching();
    void deliver(const TriggerPair& pair, bool enter);
    std::span<Collider* const> colliders() const;  // the enabled ones, in registry order

    Engine& engine_;
    std::array<LayerMask, kLayerCount> layersMeet_;  // bit b of entry a: layers a and b meet
    std::unique_ptr<Bullet> bullet_;
    std::vector<std::shared_ptr<MeshShape>> meshShapes_;
    TriggerPairs pairs_;
    std::vector<TriggerPair> entered_, exited_, left_;  // reused every step
    std::uint32_t lastColliderId_ = 0;
    std::size_t meshTreesBuilt_ = 0;
};

}  // namespace rg
