#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneDump.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace rg {

namespace {

// Gives Bullet a finite end point even for the default maxDistance, which is infinite.
constexpr float kLongestQuery = 10000.0f;

// Relies on add() having stored the Collider as the user pointer before the object enters the
// world.
const Collider& colliderOf(const btCollisionObject* object) {
    return *static_cast<const Collider*>(object->getUserPointer());
}

// The user index is a copy of trigger_ made by add() and refresh(), so a changed flag shows here
// only after one of them has run.
bool isTriggerObject(const btCollisionObject* object) {
    return object->getUserIndex() != 0;
}

// Pairs that can never report anything are kept out of Bullet's pair cache altogether.
struct PairFilter final : btOverlapFilterCallback {
    explicit PairFilter(const PhysicsWorld& w) : world(w) {}
    // A filter callback replaces Bullet's own group and mask test, so this alone decides about
    // pairs. Bullet asks when it is about to add a pair and then keeps the pair, so a changed
    // layer or rule needs the collider taken out and put back.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const Collider& first = colliderOf(static_cast<const btCollisionObject*>(a->m_clientObject));
        const Collider& second = colliderOf(static_cast<const btCollisionObject*>(b->m_clientObject));
        return first.canMeet(second) && world.layersMeet(first.layer(), second.layer());
    }
    const PhysicsWorld& world;
};

// A manifold touches when one of its points is in contact or deeper; Bullet also keeps points
// a little apart (within its breaking threshold) that do not count.
bool touches(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        if (manifold.getContactPoint(i).getDistance() < 0.0f) return true;
    }
    return false;
}

bool acceptsQuery(const btBroadphaseProxy* proxy, QueryTriggers triggers) {
    return triggers == QueryTriggers::Collide ||
           !isTriggerObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Bullet's closest-hit callbacks, taught our layer mask and to pass through triggers unless asked.
template <class Closest>
struct FirstHit final : Closest {
    FirstHit(const btVector3& from, const btVector3& to, LayerMask mask, QueryTriggers t)
        : Closest(from, to), triggers(t) {
        // The callback's own group stays at Bullet's default, which every collider accepts, so
        // what counts is this mask against the collider's layer bit: mask 8 meets layer 3 only.
        this->m_collisionFilterMask = static_cast<int>(mask);
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Closest::needsCollision(proxy) && acceptsQuery(proxy, triggers);
    }
    QueryTriggers triggers;
};
using RayQuery = FirstHit<btCollisionWorld::ClosestRayResultCallback>;
using SweepQuery = FirstHit<btCollisionWorld::ClosestConvexResultCallback>;

RaycastHit makeHit(const btCollisionObject* object, const btVector3& point, const btVector3& normal,
                   float distance) {
    Collider& collider = const_cast<Collider&>(colliderOf(object));
    const glm::vec3 n = detail::toGlm(normal);
    const float length = glm::length(n);
    // A zero normal is passed on as it is, since dividing by its length would give NaN.
    return RaycastHit{detail::toGlm(point), length > 0.0f ? n / length : n, distance, &collider,
                      &collider.gameObject()};
}

// A handler that throws must not stop the others or the step.
void notify(GameObject& object, Collider& other, bool enter) {
    // The count is read afresh on each turn, because a handler may change the object's components.
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component& c = object.component(i);
        if (c.isDestroyed()) continue;
        try {
            if (enter) {
                c.onTriggerEnter(other);
            } else {
                c.onTriggerExit(other);
            }
        } catch (const std::exception& e) {
            log::error("{} of {} on '{}' threw: {}", enter ? "onTriggerEnter" : "onTriggerExit", typeName(c),
                       object.path(), e.what());
        } catch (...) {
            log::error("{} on '{}' threw a non-standard exception",
                       enter ? "onTriggerEnter" : "onTriggerExit", object.path());
        }
    }
}

// One side hears about the other: its own object, and its body's object if that is another one.
// Objects of a scene that is being unloaded hear nothing.
void tell(Collider& self, Collider& other, bool enter) {
    GameObject& own = self.gameObject();
    if (own.scene() != nullptr && !own.scene()->isLoaded()) return;
    notify(own, other, enter);
    // The body is looked up after the first handlers have run, as they may have changed it.
    // Comparing with own keeps an object that carries both collider and body from hearing the
    // event twice.
    if (Rigidbody* body = self.attachedRigidbody(); body != nullptr && &body->gameObject() != &own)
        notify(body->gameObject(), other, enter);
}

}  // namespace

struct PhysicsWorld::Bullet {
    // The order of these members matters: they are destroyed from the last to the first, so the
    // world goes while the dispatcher, broadphase and filter it uses still exist.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    PairFilter filter;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};

    explicit Bullet(const PhysicsWorld& owner) : filter(owner) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Moving a collider only updates its box in the tree; the pairs are searched for once, in
        // the step, tree against tree. Bullet's default searches at every move, which cost about
        // an eighth of a step with 200 dinosaurs of three colliders each.
        broadphase.m_deferedcollide = true;
    }
};

// One mesh's triangles as Bullet sees them: the vertex data stays in the shared Mesh (three
// corners per face, 40 bytes apart), with an index list 0, 1, 2, ... beside it.
struct PhysicsWorld::MeshShape {
    // Here too the order counts: the tree is destroyed before the triangle array it reads, and
    // that before the indices and the mesh.
    MeshPtr mesh;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;

    explicit MeshShape(MeshPtr m) : mesh(std::move(m)) {
        // The mesh needs at least one vertex, because front() is read below;
        // MeshCollider::makeShape() turns away meshes without triangles before asking for a tree.
        const int count = static_cast<int>(mesh->vertices.size());
        indices.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) indices[static_cast<std::size_t>(i)] = i;
        // Bullet wants writable pointers but only reads through them.
        auto* positions = const_cast<btScalar*>(&mesh->vertices.front().position.x);
        // 36 vertices make 12 triangles. The strides are three ints per triangle and one whole
        // Vertex per corner, so Bullet steps over the other vertex fields.
        triangles = std::make_unique<btTriangleIndexVertexArray>(
            count / 3, indices.data(), 3 * int(sizeof(int)), count, positions, int(sizeof(Vertex)));
        // The second argument asks for quantized boxes, which take less memory in the tree.
        tree = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    }
};

// The one place the world joins the frame: the Physics system, in each fixed step. The world goes
// with its engine, after the scenes and their colliders: nothing is left in Bullet by then.
PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), bullet_(std::make_unique<Bullet>(*this)) {
    layersMeet_.fill(kAllLayers);
    engine.addSystem(FrameSystem::Physics, [this] { step(); });
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::existing(Engine& engine) {
    return engine.findContext<PhysicsWorld>();
}

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    return engine.context<PhysicsWorld>();
}

std::span<Collider* const> PhysicsWorld::colliders() const {
    return engine_.registry<Collider>();
}

std::size_t PhysicsWorld::colliderCount() const {
    return static_cast<std::size_t>(bullet_->world.getNumCollisionObjects());
}

// ---------------------------------------------------------------------------------------------
// Colliders joining and leaving

// The engine has just listed the collider in its registry (ComponentRegistry.h): it joins Bullet.
void PhysicsWorld::add(Collider& c) {
    if (c.world_ != nullptr) return;
    if (c.id_ == 0) c.id_ = ++lastColliderId_;
    if (!c.object_) {
        c.object_ = std::make_unique<btCollisionObject>();
        c.object_->setUserPointer(&c);
        // Nothing here ever sleeps: the world has no dynamics to wake anything up again.
        c.object_->setActivationState(DISABLE_DEACTIVATION);
    }
    c.body_.reset();
    c.refreshBody();
    c.object_->setUserIndex(c.trigger_ ? 1 : 0);
    c.object_->setCollisionFlags(c.trigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
    c.syncedMatrix_ = glm::mat4(0.0f);
    c.syncPose();
    bullet_->world.addCollisionObject(c.object_.get(), static_cast<int>(layerBit(c.layer_)),
                                      btBroadphaseProxy::AllFilter);
    c.world_ = this;  // last: until it is in Bullet, a change of body has nothing to refresh
}

// The engine has just taken the collider off its registry: it leaves Bullet and what it touched.
void PhysicsWorld::remove(Collider& c) {
    if (c.world_ == nullptr) return;
    bullet_->world.removeCollisionObject(c.object_.get());
    c.world_ = nullptr;

    std::vector<TriggerPair> left;  // stays empty (no allocation) unless it touched something
    pairs_.remove(c.id_, left);
    for (const TriggerPair& pair : left) deliver(pair, false);
}

void PhysicsWorld::refresh(Collider& c) {
    if (c.world_ == nullptr) return;
    // Out and back in (with its layer as the query group): Bullet drops the collider's pairs, and
    // the filter sees it anew. The trigger bookkeeping keeps its pairs, so only a real change of
    // touching gives an event next step.
    bullet_->world.removeCollisionObject(c.object_.get());
    c.object_->setUserIndex(c.trigger_ ? 1 : 0);
    c.object_->setCollisionFlags(c.trigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0);
    c.syncPose();
    bullet_->world.addCollisionObject(c.object_.get(), static_cast<int>(layerBit(c.layer_)),
                                      btBroadphaseProxy::AllFilter);
}

void PhysicsWorld::setLayersMeet(int a, int b, bool meet) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount || layersMeet(a, b) == meet) return;
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        LayerMask& row = layersMeet_[static_cast<std::size_t>(from)];
        row = meet ? row | layerBit(to) : row & ~layerBit(to);
    }
    // Bullet keeps pairs it has found: the colliders concerned go out and back in to be paired anew.
    for (Collider* c : colliders()) {
        if (c->layer_ == a || c->layer_ == b) refresh(*c);
    }
}

bool PhysicsWorld::layersMeet(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    return (layersMeet_[static_cast<std::size_t>(a)] & layerBit(b)) != 0;
}

// A tree stays while its mesh is held by anyone besides the cache, in use by a collider or not:
// a slice of scenery coming back into use, or the next of a kind, finds it built. A tree goes once
// its mesh is held by nothing else (the scene that drew it is gone).
std::shared_ptr<btBvhTriangleMeshShape> PhysicsWorld::meshShape(const MeshPtr& mesh) {
    std::erase_if(meshShapes_, [](const std::shared_ptr<MeshShape>& s) {
        return s.use_count() == 1 && s->mesh.use_count() == 1;
    });
    for (const std::shared_ptr<MeshShape>& s : meshShapes_) {
        if (s->mesh == mesh) return std::shared_ptr<btBvhTriangleMeshShape>(s, s->tree.get());
    }
    auto made = std::make_shared<MeshShape>(mesh);
    meshShapes_.push_back(made);
    ++meshTreesBuilt_;
    return std::shared_ptr<btBvhTriangleMeshShape>(made, made->tree.get());
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::syncTransforms() {
    for (Collider* c : colliders()) {
        if (c->shapeDirty_) {
            refresh(*c);  // a new shape goes in with the collider out of Bullet's world
        } else if (c->syncPose()) {
            bullet_->world.updateSingleAabb(c->object_.get());
        }
    }
}

void PhysicsWorld::step() {
    syncTransforms();
    Bullet& b = *bullet_;
    // Runs the pair search and the narrowphase separately instead of calling
    // performDiscreteCollisionDetection(), which would first recompute boxes that syncTransforms()
    // has already brought up to date.
    b.world.computeOverlappingPairs();
    b.dispatcher.dispatchAllCollisionPairs(b.broadphase.getOverlappingPairCache(), b.world.getDispatchInfo(),
                                           &b.dispatcher);
    collectTouching();
    pairs_.endStep(entered_, exited_);
    // endStep() has already switched to this step's pairs, so touching() gives the new state
    // inside these handlers.
    for (const TriggerPair& pair : exited_) deliver(pair, false);
    for (const TriggerPair& pair : entered_) {
        // An earlier handler may have removed one of the two colliders. The pair is then gone from
        // pairs_, announce() returns false and the pointers in this copy are not used. Marking the
        // pair before delivery also means that a removal during its own enter event still produces
        // an exit.
        if (pairs_.announce(pair.firstId, pair.secondId)) deliver(pair, true);
    }
}

void PhysicsWorld::collectTouching() {
    pairs_.beginStep();
    btCollisionDispatcher& dispatcher = bullet_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // Bullet can keep a manifold while the two boxes overlap, so its presence alone does not
        // mean contact.
        if (!touches(manifold)) continue;
        auto& a = const_cast<Collider&>(colliderOf(manifold.getBody0()));
        auto& b = const_cast<Collider&>(colliderOf(manifold.getBody1()));
        // Should two colliders have several manifolds, endStep() reduces them to one pair.
        pairs_.touch(a, a.id_, b, b.id_);
    }
}

// first has the lower id, so of the two the collider that was enabled for the first time earlier
// hears first.
void PhysicsWorld::deliver(const TriggerPair& pair, bool enter) {
    tell(*pair.first, *pair.second, enter);
    tell(*pair.second, *pair.first, enter);
}

bool PhysicsWorld::touching(const Collider& a, const Collider& b) const {
    // Pairs are stored with the lower id first, so the arguments may come in either order. A
    // collider that was never enabled has id 0, which no pair contains.
    const std::uint32_t low = std::min(a.id_, b.id_), high = std::max(a.id_, b.id_);
    const auto& current = pairs_.current();
    return std::any_of(current.begin(), current.end(),
                       [&](const TriggerPair& p) { return p.firstId == low && p.secondId == high; });
}

// ---------------------------------------------------------------------------------------------
// Queries

std::optional<RaycastHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                LayerMask mask, QueryTriggers triggers) const {
    const float length = glm::length(direction);
    // The negated comparisons turn away NaN together with zero and negative values.
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
    const float reach = std::min(maxDistance, kLongestQuery);
    const btVector3 from = detail::toBullet(origin);
    const btVector3 to = detail::toBullet(origin + direction / length * reach);
    RayQuery query(from, to, mask, triggers);
    bullet_->world.rayTest(from, to, query);
    if (!query.hasHit()) return std::nullopt;
    // The fraction is a share of the capped reach, not of maxDistance: 0.25 of a reach of 40 is a
    // distance of 10.
    return makeHit(query.m_collisionObject, query.m_hitPointWorld, query.m_hitNormalWorld,
                   query.m_closestHitFraction * reach);
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                                   float maxDistance, LayerMask mask,
                                                   QueryTriggers triggers) const {
    // A ball without a positive radius, NaN included, is cast as a plain ray.
    if (!(radius > 0.0f)) return raycast(origin, direction, maxDistance, mask, triggers);
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return std::nullopt;
    const float reach = std::min(maxDistance, kLongestQuery);
    const glm::vec3 end = origin + direction / length * reach;
    btSphereShape ball(radius);
    btTransform from, to;
    from.setIdentity();
    to.setIdentity();
    from.setOrigin(detail::toBullet(origin));
    to.setOrigin(detail::toBullet(end));
    SweepQuery query(from.getOrigin(), to.getOrigin(), mask, triggers);
    bullet_->world.convexSweepTest(&ball, from, to, query);
    if (!query.hasHit()) return std::nullopt;
    // The fraction measures the centre's path, not the way to the hit point: a ball of radius 1
    // swept 20 units straight at a wall 11 units away stops at about 0.5, so the distance is about
    // 10.
    return makeHit(query.m_hitCollisionObject, query.m_hitPointWorld, query.m_hitNormalWorld,
                   query.m_closestHitFraction * reach);
}

}  // namespace rg
