// bench_mission_world: a mission's world work per frame through the engine, against the same work
// done on DetourCrowd and Bullet directly, in the same run.
//
// The world: 400 x 400 of rolling ground baked into a navigation mesh, with a long train and 80
// boxes standing on it as obstacles. N raptor-sized agents (10, 50, 200, 1000 unless told) chase
// targets circling over it, one target for every five; each raptor carries three colliders (body,
// head, tail). Each physics step eight trigger slabs, the width of the ground, sweep across it the
// way scenery slices pass the train, and ten rays are cast from above the train at the raptors.
// One frame is one 0.02 s physics step.
//
// The bare run builds the same objects straight on the libraries: a dtCrowd on the same baked
// mesh with the same agents, targets and retargeting rule, and a btCollisionWorld with the same
// shapes, kept apart by collision groups as our layers keep them, the same sweeps and rays.
// The bare run drives Detour as the engine does (engine/nav/CrowdSteering.h): the same agent
// parameters and avoidance, each target projected onto the mesh once per step, and Bullet's pair
// search deferred to one pass per step.
//
//   build/bench/bench_mission_world [frames [agents...]]   (default 1000 measured frames per size,
//                                                           after 250; sizes 10 50 200 1000)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/nav/CrowdSteering.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"

namespace {

using Clock = std::chrono::steady_clock;
using rg::GameObject;

// Both runs advance by exactly this much a frame: the engine is handed it as the frame's time, and
// the bare run adds it to its own clock and gives it to the crowd.
constexpr float kStep = 0.02f;
constexpr float kHalf = 200.0f;  // the ground runs from -200 to 200 on X and Z
constexpr int kObstacles = 80;
constexpr int kSlabs = 8;
constexpr float kSlabSpeed = 10.0f;
constexpr int kRays = 10;
constexpr float kAgentSpeed = 6.0f, kAgentAcceleration = 20.0f, kAgentRadius = 0.7f, kAgentHeight = 2.4f;
constexpr float kStoppingDistance = 2.5f;
// Speed along the circle, so the angular speed depends on the radius: 4 / 10 = 0.4 radians a
// second on a circle of radius 10, and 0.1 on one of radius 40.
constexpr float kTargetSpeed = 4.0f;
constexpr glm::vec3 kSniper{0.0f, 8.0f, 0.0f};
// Layers: raptors and obstacles 0, the ground 1 (it meets nothing), the slabs 2.
constexpr int kGroundLayer = 1, kSlabLayer = 2;

// Deterministic numbers for the layout, so both runs and every size see the same world.
struct Random {
    std::uint32_t state;
    // The state wraps modulo 2^32, which unsigned arithmetic defines. The upper 24 bits divided by
    // 2^24 give a value from 0 up to but not including 1; 24 bits fit a float exactly, so nothing
    // rounds up to 1.
    float next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
    float range(float low, float high) { return low + (high - low) * next(); }
};

// Height of the ground at a point, within 2.1 of zero either way (1.5 + 0.6). The mesh samples it
// at its corners and the layout stands boxes, raptors and targets on it, so changing it moves them
// together; between corners the mesh is flat and can differ a little.
float groundHeight(float x, float z) {
    return 1.5f * std::sin(x * 0.05f) * std::cos(z * 0.04f) + 0.6f * std::sin(z * 0.11f + x * 0.07f);
}

// A grid of 100 x 100 cells, each 400 / 100 = 4 units wide, with two triangles to a cell: 20,000
// triangles.
rg::MeshPtr groundMesh() {
    constexpr int kCells = 100;
    constexpr float kCell = 2.0f * kHalf / kCells;
    rg::MeshBuilder b;
    const auto at = [](int i, int j) {
        const float x = -kHalf + kCell * static_cast<float>(i), z = -kHalf + kCell * static_cast<float>(j);
        return glm::vec3(x, groundHeight(x, z), z);
    };
    for (int j = 0; j < kCells; ++j) {
        for (int i = 0; i < kCells; ++i) {
            // Both triangles of a cell share the diagonal from (i, j) to (i + 1, j + 1) and wind
            // so that their normals point up, +Y.
            b.triangle(at(i, j), at(i, j + 1), at(i + 1, j + 1), glm::vec4(1.0f));
            b.triangle(at(i, j), at(i + 1, j + 1), at(i + 1, j), glm::vec4(1.0f));
        }
    }
    return b.share();
}

// The size is the full extent on each axis, and the yaw turns the box about Y. The bare run has to
// halve the size and convert the yaw to radians for Bullet.
struct Box {
    glm::vec3 centre, size;
    float yawDegrees;
};

// A raptor's three colliders: capsules along Z for the body and tail, a box for the head.
struct Part {
    bool capsule;
    glm::vec3 size;    // capsule: radius, length tip to tip; box: full size
    glm::vec3 offset;  // from the raptor's feet, in its own axes
};
// The bare run finds part k of raptor i at index i * 3 + k, so the number of parts here and the 3
// in its frame have to change together.
constexpr Part kParts[] = {{true, {0.5f, 2.2f, 0}, {0, 1.4f, 0.15f}},
                           {false, {0.45f, 0.42f, 1.0f}, {0, 2.25f, 1.7f}},
                           {true, {0.3f, 2.2f, 0}, {0, 1.45f, -1.75f}}};

struct Orbit {
    glm::vec3 centre;
    float radius, phase;
    // The position is worked out from the time alone, not moved on from the last one, so both runs
    // put a target at the same place at the same time and no error builds up over a long run.
    glm::vec3 at(float seconds) const {
        const float a = phase + kTargetSpeed / radius * seconds;
        const glm::vec3 p = centre + glm::vec3(radius * std::cos(a), 0.0f, radius * std::sin(a));
        return {p.x, groundHeight(p.x, p.z), p.z};
    }
};

// The world both runs are built from. The obstacles are drawn first from the fixed seed, so they
// are the same for each number of agents; the targets and then the starts follow in the same
// stream. SweepSlab and BareRun keep a pointer or reference to the layout, so it must outlive
// them.
struct Layout {
    rg::MeshPtr ground = groundMesh();
    std::vector<Box> boxes;
    std::vector<glm::vec3> starts;
    std::vector<Orbit> targets;

    explicit Layout(int agents) {
        Random random{7u};
        // Four high with its centre at 2, so the train stands from 0 to 4 and runs 60 along Z; the
        // rays start at height 8, above its roof.
        boxes.push_back({{0, 2.0f, 0}, {3.0f, 4.0f, 60.0f}, 0.0f});  // the train
        for (int i = 0; i < kObstacles; ++i) {
            // Each draw moves the generator on, so the order of draws decides the world. Elements
            // of a braced list are evaluated left to right; as function arguments in parentheses
            // they could be drawn in another order by another compiler.
            const glm::vec3 size{random.range(1, 4), random.range(2, 4), random.range(1, 4)};
            const float x = random.range(-180, 180), z = random.range(-180, 180);
            // The base is sunk half a unit below the ground at the box's middle, which helps close
            // the gap a slope would leave under an edge. With ground at 1 and a height of 3 the
            // centre is at 2 and the base at 0.5.
            boxes.push_back({{x, groundHeight(x, z) + size.y * 0.5f - 0.5f, z}, size, random.range(0, 90)});
        }
        // One target for five raptors, but at least two: 50 agents get 10 targets, while 4 agents
        // get 2 rather than none, which would make the modulo below divide by zero.
        const int targetCount = std::max(2, agents / 5);
        for (int i = 0; i < targetCount; ++i) {
            targets.push_back({{random.range(-120, 120), 0, random.range(-120, 120)},
                               random.range(10, 40),
                               random.range(0, 6.28f)});
        }
        // Each raptor comes out of the woods 20 to 40 away from the middle of its target's circle.
        for (int i = 0; i < agents; ++i) {
            // Raptor i belongs to target i modulo the number of targets. The engine run and the
            // bare run pair them by the same formula, so a raptor starts near the target it will
            // chase.
            const Orbit& target = targets[static_cast<std::size_t>(i) % targets.size()];
            const float angle = random.range(0, 6.28f), away = random.range(20, 40);
            // Target centres lie within 120 of the middle and a raptor starts at most 40 from one,
            // so the starts stay within 160 on each axis, inside the ground's 200.
            const float x = target.centre.x + away * std::cos(angle),
                        z = target.centre.z + away * std::sin(angle);
            starts.push_back({x, groundHeight(x, z), z});
        }
    }
    glm::vec3 slabStart(int i) const {
        // Slabs start 400 / 8 = 50 apart along Z, from -200 to 150.
        return {0.0f, 3.0f, -kHalf + 2.0f * kHalf * static_cast<float>(i) / kSlabs};
    }
};

// Where a slab stands `seconds` after the start: sliding back along Z, coming round again.
glm::vec3 slabAt(const Layout& layout, int i, float seconds) {
    glm::vec3 p = layout.slabStart(i);
    // Z is shifted to run from 0 to 400, wrapped, and shifted back. fmod keeps the sign of its
    // first argument, hence the correction after it: slab 0 starts at -200, and one second later 0
    // - 10 = -10 becomes 390, which is 190 once shifted back.
    p.z = std::fmod(p.z + kHalf - kSlabSpeed * seconds, 2.0f * kHalf);
    if (p.z < 0.0f) p.z += 2.0f * kHalf;
    p.z -= kHalf;
    return p;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Timing {
    double mean = 0, worst = 0;
};

template <class Frame>
Timing measure(int settle, int frames, Frame frame) {
    // The settling frames are run untimed, but whatever the frame itself counts goes on counting
    // through them, so such totals have to be divided by settle + frames.
    for (int i = 0; i < settle; ++i) frame();
    Timing t;
    for (int i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        frame();
        const double ms = millisecondsSince(start);
        t.mean += ms;
        t.worst = std::max(t.worst, ms);
    }
    // The number of frames must be at least 1; main clamps it.
    t.mean /= frames;
    return t;
}

// ---------------------------------------------------------------------------------------------
// Through the engine

class CircleTarget : public rg::Component {
  public:
    explicit CircleTarget(Orbit orbit) : orbit_(orbit) {}
    void fixedUpdate() override { transform().setPosition(orbit_.at(rg::Time::time())); }

  private:
    Orbit orbit_;
};

// Moves a trigger volume to where the shared formula puts it at the current time, and counts what
// enters it. The count runs from the first step, settling included.
class SweepSlab : public rg::Component {
  public:
    SweepSlab(const Layout& layout, int index) : layout_(&layout), index_(index) {}
    void fixedUpdate() override { transform().setPosition(slabAt(*layout_, index_, rg::Time::time())); }
    void onTriggerEnter(rg::Collider&) override { ++entered; }
    int entered = 0;

  private:
    const Layout* layout_;
    int index_;
};

class ChaseTarget : public rg::Component {
  public:
    ChaseTarget(rg::NavMeshAgent& agent, GameObject& target) : agent_(&agent), target_(&target) {}
    // The destination is set anew on each physics step because the target keeps moving.
    void fixedUpdate() override { agent_->setDestination(target_->transform().position()); }

  private:
    rg::NavMeshAgent* agent_;
    GameObject* target_;
};

// Casts its rays at the raptors in turn, and the turn carries over from step to step. With 50
// raptors and ten rays a step, each is aimed at once in five steps; with 10, once in each step.
// The list must not be empty and the raptors must outlive this component.
class Sniper : public rg::Component {
  public:
    explicit Sniper(std::vector<GameObject*> raptors) : raptors_(std::move(raptors)) {}
    void fixedUpdate() override {
        rg::PhysicsWorld& world = rg::PhysicsWorld::of(gameObject().engine());
        for (int i = 0; i < kRays; ++i) {
            // The aim is 1.4 above the raptor's feet, the height of the body capsule's axis in
            // kParts.
            const glm::vec3 aim =
                raptors_[next_++ % raptors_.size()]->transform().position() + glm::vec3(0, 1.4f, 0);
            if (world.raycast(kSniper, aim - kSniper, 300.0f)) ++hits;
        }
    }
    long hits = 0;

  private:
    std::vector<GameObject*> raptors_;
    std::size_t next_ = 0;
};

void addBox(GameObject& o, const Box& box) {
    o.transform().setPosition(box.centre);
    o.transform().setEulerAngles({0, box.yawDegrees, 0});
    o.addComponent<rg::BoxCollider>(box.size);
}

// The engine's side of the comparison. Loading the scene calls build, which fills the pointers
// below; they do not own what they point to, and hold only while the scene's objects live.
struct EngineRun {
    rg::HeadlessRunner run;
    Sniper* sniper = nullptr;
    std::vector<SweepSlab*> slabs;
    std::vector<rg::NavMeshAgent*> agents;
    std::vector<GameObject*> targets;

    EngineRun(const Layout& layout) {
        run.registerScene("Mission", 0, [&](rg::Scene&) { build(layout); });
        run.loadScene("Mission");
        run.step();  // the level's first frame puts its navigation mesh in use
    }

    // The order matters in two places: the targets must exist before the raptors that are paired
    // with them, and the sniper comes last because it is given the finished list of raptors.
    void build(const Layout& layout) {
        GameObject& ground = rg::createGameObject("Ground");
        ground.addComponent<rg::MeshCollider>(layout.ground).setLayer(kGroundLayer);
        ground.addComponent<rg::NavMeshSource>(rg::NavArea::Walkable);
        for (const Box& box : layout.boxes) {
            GameObject& o = rg::createGameObject("Obstacle");
            addBox(o, box);
            o.addComponent<rg::NavMeshSource>(rg::NavArea::Obstacle);
        }
        rg::createGameObject("Navigation")
            .addComponent<rg::NavMeshSurface>(glm::vec3(2 * kHalf, 30, 2 * kHalf));
        // A slab reaches from height 0 to 6 across the whole width while the ground rolls between
        // about -2 and 2, so without this each slab would be tested against ground triangles all
        // the time.
        rg::PhysicsWorld::of(rg::Engine::current()).setLayersMeet(kGroundLayer, kSlabLayer, false);

        for (int i = 0; i < kSlabs; ++i) {
            GameObject& slab = rg::createGameObject("Slab");
            slab.transform().setPosition(layout.slabStart(i));
            rg::BoxCollider& volume = slab.addComponent<rg::BoxCollider>(glm::vec3(2 * kHalf, 6, 2));
            volume.setTrigger(true);
            volume.setLayer(kSlabLayer);
            slabs.push_back(&slab.addComponent<SweepSlab>(layout, i));
        }
        for (const Orbit& orbit : layout.targets) {
            GameObject& t = rg::createGameObject("Target");
            t.transform().setPosition(orbit.at(0));
            t.addComponent<CircleTarget>(orbit);
            targets.push_back(&t);
        }
        std::vector<GameObject*> raptors;
        for (std::size_t i = 0; i < layout.starts.size(); ++i) {
            GameObject& raptor = rg::createGameObject("Raptor");
            raptor.transform().setPosition(layout.starts[i]);
            raptor.addComponent<rg::Rigidbody>();
            for (const Part& part : kParts) {
                // The parts are children of the raptor, placed by a local offset, so moving and
                // turning the raptor carries its colliders along.
                GameObject& p = rg::createGameObject("part", &raptor.transform());
                p.setTag("Dino");
                p.transform().setLocalPosition(part.offset);
                if (part.capsule) {
                    p.addComponent<rg::CapsuleCollider>(part.size.x, part.size.y, rg::CapsuleAxis::Z);
                } else {
                    p.addComponent<rg::BoxCollider>(part.size);
                }
            }
            rg::NavMeshAgent& agent = raptor.addComponent<rg::NavMeshAgent>();
            agent.setRadius(kAgentRadius);
            agent.setHeight(kAgentHeight);
            agent.setSpeed(kAgentSpeed);
            agent.setAcceleration(kAgentAcceleration);
            agent.setStoppingDistance(kStoppingDistance);
            raptor.addComponent<ChaseTarget>(agent, *targets[i % targets.size()]);
            agents.push_back(&agent);
            raptors.push_back(&raptor);
        }
        sniper = &rg::createGameObject("Sniper").addComponent<Sniper>(raptors);
    }

    const rg::NavMeshSurface& surface() {
        // Looks the surface up by the name build gives its object; the result is used unchecked,
        // so the two names have to stay the same.
        return *run.find("Navigation")->getComponent<rg::NavMeshSurface>();
    }
    void frame() { run.engine().frame(kStep); }
    long triggerEnters() const {
        long n = 0;
        for (const SweepSlab* s : slabs) n += s->entered;
        return n;
    }
};

// ---------------------------------------------------------------------------------------------
// The bare libraries

constexpr int kDinoGroup = 1, kGroundGroup = 2, kTriggerGroup = 4, kSolidGroup = 8, kRayGroup = 16;

// Accepts an object for a ray only when the usual group and mask test passes and the object is not
// a trigger, so that a sweeping slab cannot stop a ray.
struct SkipTriggers final : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ClosestRayResultCallback::needsCollision(proxy) &&
               (static_cast<const btCollisionObject*>(proxy->m_clientObject)->getCollisionFlags() &
                btCollisionObject::CF_NO_CONTACT_RESPONSE) == 0;
    }
};

// The libraries' side of the comparison. The navigation mesh and the layout are borrowed and must
// outlive it. The world is declared after the configuration, dispatcher and broadphase it is built
// on, so it is destroyed before them.
struct BareRun {
    const Layout& layout;
    // Detour
    dtCrowd* crowd = dtAllocCrowd();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    // For each agent, the seconds since its path was last planned afresh.
    std::vector<float> sinceReplan;
    struct Projected {
        // Zero means that no point on the mesh was found, and then the point is not to be read.
        dtPolyRef ref = 0;
        float point[3];
    };
    std::vector<Projected> projected;  // each target's point on the mesh this step
    // Bullet
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<int> groundIndices;
    std::unique_ptr<btTriangleIndexVertexArray> groundTriangles;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btCollisionObject*> parts, slabs;
    float seconds = 0.0f;
    // These counts and the two times below add up over the whole run, settling frames included.
    long touching = 0, hits = 0;
    std::size_t nextRay = 0;
    double crowdMs = 0, bulletMs = 0;

    BareRun(const Layout& l, dtNavMesh& mesh) : layout(l) {
        broadphase.m_deferedcollide = true;  // as the engine's world: one pair search per step
        const int agents = static_cast<int>(layout.starts.size());
        crowd->init(std::max(agents, 1), kAgentRadius, &mesh);
        rg::setCrowdAvoidance(*crowd);
        query->init(&mesh, 2048);
        const float extents[3] = {3, 6, 3};
        const dtCrowdAgentParams params =
            rg::crowdAgentParams(kAgentRadius, kAgentHeight, kAgentAcceleration, kAgentSpeed);
        // Agents go into an empty crowd in the order of the starts, so agent i in the crowd is
        // raptor i; the retargeting, the parts and the rays rely on that. Each start is first
        // snapped to the mesh, searching 3 to the sides and 6 up and down.
        for (const glm::vec3& start : layout.starts) {
            dtPolyRef ref = 0;
            float at[3];
            query->findNearestPoly(&start.x, extents, crowd->getFilter(0), &ref, at);
            crowd->addAgent(at, &params);
        }
        projected.resize(layout.targets.size());
        sinceReplan.assign(layout.starts.size(), 0.0f);

        // The ground's triangles in place, 40 bytes apart, as our mesh collider hands them over.
        const auto& vertices = layout.ground->vertices;
        groundIndices.resize(vertices.size());
        // The vertex list already holds three vertices for each triangle in order, so the indices
        // simply count up.
        for (std::size_t i = 0; i < groundIndices.size(); ++i) groundIndices[i] = static_cast<int>(i);
        // Bullet keeps pointers to the indices and vertices instead of copying them, so neither
        // may be resized or freed while the shape is in use. The cast is there because the
        // parameter is not const.
        groundTriangles = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(vertices.size() / 3), groundIndices.data(), 3 * int(sizeof(int)),
            static_cast<int>(vertices.size()), const_cast<float*>(&vertices.front().position.x),
            int(sizeof(rg::Vertex)));
        add(std::make_unique<btBvhTriangleMeshShape>(groundTriangles.get(), true), btTransform::getIdentity(),
            kGroundGroup, kRayGroup, false);
        for (const Box& box : layout.boxes) {
            btTransform pose(btQuaternion(btVector3(0, 1, 0), glm::radians(box.yawDegrees)),
                             btVector3(box.centre.x, box.centre.y, box.centre.z));
            // btBoxShape takes half extents, hence the 0.5.
            add(std::make_unique<btBoxShape>(btVector3(box.size.x, box.size.y, box.size.z) * 0.5f), pose,
                kSolidGroup, kTriggerGroup | kRayGroup, false);
        }
        for (int i = 0; i < kSlabs; ++i) {
            const glm::vec3 p = layout.slabStart(i);
            slabs.push_back(add(std::make_unique<btBoxShape>(btVector3(kHalf, 3, 1)),
                                btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)),
                                kTriggerGroup, kDinoGroup | kSolidGroup, true));
        }
        for (const glm::vec3& start : layout.starts) {
            for (const Part& part : kParts) {
                std::unique_ptr<btCollisionShape> shape;
                if (part.capsule) {
                    // Bullet's capsule height leaves out the round caps, while kParts measures tip
                    // to tip. The body gives 2.2 - 2 * 0.5 = 1.2 and the tail 2.2 - 2 * 0.3 = 1.6.
                    shape = std::make_unique<btCapsuleShapeZ>(part.size.x, part.size.y - 2 * part.size.x);
                } else {
                    shape =
                        std::make_unique<btBoxShape>(btVector3(part.size.x, part.size.y, part.size.z) * 0.5f);
                }
                const glm::vec3 p = start + part.offset;
                parts.push_back(add(std::move(shape),
                                    btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)),
                                    kDinoGroup, kTriggerGroup | kRayGroup, false));
            }
        }
    }
    ~BareRun() {
        // The objects are declared after the world and so are freed before it; they are taken out
        // first so that the world is not left with pointers to freed objects.
        for (auto& o : objects) world.removeCollisionObject(o.get());
        dtFreeNavMeshQuery(query);
        dtFreeCrowd(crowd);
    }

    // Registers one object and keeps it and its shape alive, since Bullet stores bare pointers to
    // both. Two objects pair up only if each one's mask contains the other's group, so here slabs
    // meet raptor parts and boxes; raptors, boxes and the ground are not tested against one
    // another.
    btCollisionObject* add(std::unique_ptr<btCollisionShape> shape, const btTransform& pose, int group,
                           int mask, bool trigger) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        // The pose is set before the object is added, because adding it computes its bounding box
        // in the broadphase from this transform.
        object->setWorldTransform(pose);
        // The dispatcher passes over a pair when both objects are inactive, so they are kept
        // active for good.
        object->setActivationState(DISABLE_DEACTIVATION);
        if (trigger) object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world.addCollisionObject(object.get(), group, mask);
        shapes.push_back(std::move(shape));
        objects.push_back(std::move(object));
        return objects.back().get();
    }

    // Each target is projected onto the mesh once per step; its agents slide their paths' ends
    // to it, or plan afresh, by the engine's own rule.
    void retarget(int i) {
        const Projected& target = projected[static_cast<std::size_t>(i) % projected.size()];
        // With no point on the mesh this step, the agent keeps the target it had and its timer
        // stands still.
        if (target.ref == 0) return;
        float& since = sinceReplan[static_cast<std::size_t>(i)];
        since += kStep;
        // The timer already includes this step when the rule sees it, and starts again from zero
        // when the rule reports true.
        if (rg::steerCrowdAgent(*crowd, *query, i, target.ref, target.point, since)) since = 0.0f;
    }

    // One step in the order the data needs: targets, crowd, poses from the crowd's result, pair
    // search, contacts, rays. The crowd part and the Bullet part are timed separately.
    void frame() {
        seconds += kStep;
        const auto crowdStart = Clock::now();
        const int agents = static_cast<int>(layout.starts.size());
        // Wider than the search at the start, so that a target passing over an obstacle can still
        // find the mesh beside it.
        const float extents[3] = {8, 12, 8};
        for (std::size_t t = 0; t < projected.size(); ++t) {
            const glm::vec3 at = layout.targets[t].at(seconds);
            Projected& p = projected[t];
            if (dtStatusFailed(query->findNearestPoly(&at.x, extents, crowd->getFilter(0), &p.ref, p.point)))
                p.ref = 0;
        }
        for (int i = 0; i < agents; ++i) retarget(i);
        crowd->update(kStep, nullptr);
        crowdMs += millisecondsSince(crowdStart);

        const auto bulletStart = Clock::now();
        for (int i = 0; i < agents; ++i) {
            const dtCrowdAgent& agent = *crowd->getAgent(i);
            // Yaw 0 faces +Z, where the head is, so X comes first in atan2: a velocity along +X
            // gives 90 degrees. An agent standing still has atan2(0, 0) = 0 and faces +Z.
            const float yaw = std::atan2(agent.vel[0], agent.vel[2]);
            const btTransform pose(btQuaternion(btVector3(0, 1, 0), yaw),
                                   btVector3(agent.npos[0], agent.npos[1], agent.npos[2]));
            for (int k = 0; k < 3; ++k) {
                const glm::vec3& o = kParts[k].offset;
                btCollisionObject* part = parts[static_cast<std::size_t>(i * 3 + k)];
                // The offset is turned with the raptor and then moved to its feet: at a yaw of 90
                // degrees the head's offset (0, 2.25, 1.7) becomes (1.7, 2.25, 0).
                part->setWorldTransform(pose *
                                        btTransform(btQuaternion::getIdentity(), btVector3(o.x, o.y, o.z)));
                // Setting a transform does not tell the broadphase; without this update the pair
                // search would use the part's old bounds.
                world.updateSingleAabb(part);
            }
        }
        for (int i = 0; i < kSlabs; ++i) {
            const glm::vec3 p = slabAt(layout, i, seconds);
            slabs[static_cast<std::size_t>(i)]->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
            world.updateSingleAabb(slabs[static_cast<std::size_t>(i)]);
        }
        // With the search deferred, the updates above only move the bounds and this call finds the
        // pairs. It must come after the last update and before the dispatch, which computes
        // contacts for the pairs found.
        world.computeOverlappingPairs();
        dispatcher.dispatchAllCollisionPairs(broadphase.getOverlappingPairCache(), world.getDispatchInfo(),
                                             &dispatcher);
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
            for (int c = 0; c < manifold.getNumContacts(); ++c) {
                // Bullet also keeps contacts for shapes that are close but still apart, with a
                // positive distance. Only a negative one is an overlap, and the break counts a
                // pair once however many of its points overlap.
                if (manifold.getContactPoint(c).getDistance() < 0) {
                    ++touching;
                    break;
                }
            }
        }
        const btVector3 from(kSniper.x, kSniper.y, kSniper.z);
        for (int r = 0; r < kRays; ++r) {
            const float* at =
                crowd->getAgent(static_cast<int>(nextRay++ % static_cast<std::size_t>(agents)))->npos;
            btVector3 aim = btVector3(at[0], at[1] + 1.4f, at[2]) - from;
            // The ray goes on to 300 from its start rather than ending at the raptor, so one that
            // misses the colliders can still hit the ground or a box behind, which counts as a hit
            // too.
            const btVector3 to = from + aim.normalized() * 300.0f;
            SkipTriggers ray(from, to);
            // A ray's default group is 1, which here is the raptors' group. Raptors, boxes and
            // ground accept only kRayGroup from a ray, so without this line none of them would be
            // hit.
            ray.m_collisionFilterGroup = kRayGroup;
            world.rayTest(from, to, ray);
            if (ray.hasHit()) ++hits;
        }
        bulletMs += millisecondsSince(bulletStart);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is not a number, which the clamp turns into 1 frame; the sizes
    // below are treated alike, so no later division is by zero.
    const int frames = argc > 1 ? std::max(std::atoi(argv[1]), 1) : 1000;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i) sizes.push_back(std::max(std::atoi(argv[i]), 1));
    if (sizes.empty()) sizes = {10, 50, 200, 1000};
    const int settle = 250;
    std::printf(
        "bench_mission_world: %d measured frames (0.02 s physics steps) per size, after %d to settle\n",
        frames, settle);
    std::printf(
        "  %d obstacles and a train on 400 x 400 of ground, %d sweeping trigger slabs, %d rays a step\n\n",
        kObstacles, kSlabs, kRays);
    std::printf("%7s | %-33s | %-44s | %6s\n", "", "engine", "bare DetourCrowd + Bullet", "");
    std::printf("%7s | %9s %9s %12s | %9s %9s %11s %11s | %6s\n", "agents", "mean ms", "worst ms",
                "us / agent", "mean ms", "worst ms", "crowd ms", "bullet ms", "ratio");
    struct Row {
        int agents;
        double bakeMs;
        int polygons;
        double close, enters, touching, bareTouching, engineHits, bareHits;
    };
    std::vector<Row> rows;
    for (int agents : sizes) {
        // The declaration order keeps lifetimes right: the bare run borrows the layout and the
        // engine's navigation mesh, and being declared last it is destroyed first.
        const Layout layout(agents);
        EngineRun engine(layout);
        const rg::NavMesh& mesh = *engine.surface().navMesh();
        const rg::PhysicsWorld& world = rg::PhysicsWorld::of(engine.run.engine());
        long ourTouching = 0;
        const Timing ours = measure(settle, frames, [&] {
            engine.frame();
            // Reading the count falls inside the timed frame, as the bare run's own counting of
            // contacts does.
            ourTouching += static_cast<long>(world.touchingPairCount());
        });
        // How close the raptors are to their targets at the end: they should be on their heels.
        double close = 0;
        // Measured before the bare run begins, from the engine's agents and the targets they were
        // paired with.
        for (std::size_t i = 0; i < engine.agents.size(); ++i) {
            const GameObject& target = *engine.targets[i % engine.targets.size()];
            close += glm::distance(engine.agents[i]->transform().position(), target.transform().position());
        }
        close /= static_cast<double>(engine.agents.size());
        BareRun bare(layout, mesh.detour());
        const Timing theirs = measure(settle, frames, [&] { bare.frame(); });
        // The totals cover the settling frames as well, so they are divided by both. The means
        // from measure leave settling out, so the crowd and Bullet columns need not add up to the
        // bare mean.
        const double total = settle + frames;
        // The time per agent is in microseconds: a mean of 2 ms with 200 agents prints 10. A ratio
        // above 1 means that the engine took longer than the bare libraries.
        std::printf("%7d | %9.3f %9.3f %12.2f | %9.3f %9.3f %11.3f %11.3f | %5.2fx\n", agents, ours.mean,
                    ours.worst, ours.mean * 1000.0 / agents, theirs.mean, theirs.worst, bare.crowdMs / total,
                    bare.bulletMs / total, ours.mean / theirs.mean);
        rows.push_back({agents, engine.surface().bakeMilliseconds(), mesh.polygonCount(), close,
                        engine.triggerEnters() / total, ourTouching / total, bare.touching / total,
                        engine.sniper->hits / total, bare.hits / total});
    }
    std::printf(
        "\nThe work done, per frame (engine | bare), and the navigation mesh each engine run baked:\n");
    std::printf("%7s | %9s %9s | %8s | %9s %17s | %15s\n", "agents", "bake ms", "polygons", "behind",
                "enters/f", "touching pairs/f", "ray hits/f");
    for (const Row& r : rows) {
        std::printf("%7d | %9.1f %9d | %8.1f | %9.2f %8.1f %8.1f | %7.1f %7.1f\n", r.agents, r.bakeMs,
                    r.polygons, r.close, r.enters, r.touching, r.bareTouching, r.engineHits, r.bareHits);
    }
    return 0;
}
