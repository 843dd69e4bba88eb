// NavWorld: one engine's navigation — the navigation mesh in use and the DetourCrowd that moves
// every enabled NavMeshAgent over it.
//
// Each engine gets its own, kept in the engine's context (EngineContext.h) from the first time an
// agent or a surface needs it until the engine goes. Its agents are the engine's registry of
// enabled agents (ComponentRegistry.h), stepped in that registry's order. The engine walks one
// mesh at a time: the one the last enabled NavMeshSurface baked.
// Agents step in the Navigation system (each fixed step, just before the Physics system syncs the
// colliders), so they move in steps of 0.02 s of game time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/ProjectionCache.h"

class dtCrowd;
struct dtCrowdAgent;
struct dtCrowdAgentParams;

namespace rg {

class NavMeshAgent;

class NavWorld final {
  public:
    explicit NavWorld(Engine& engine);  // joins the engine's frame as its Navigation system
    ~NavWorld();                        // with its engine, once every scene has gone
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // --- Finding it
    static NavWorld& of(Engine& engine);  // made on first use
    static NavWorld* existing(Engine& engine);

    // --- The mesh (NavMeshSurface hands over what it baked)
    void use(std::shared_ptr<NavMesh> mesh);  // agents are placed on it anew
    void release(const NavMesh& mesh);        // no mesh afterwards if it was the one in use
    const NavMesh* navMesh() const { return mesh_.get(); }

    // --- Stepping
    void step(float seconds);        // one crowd update; the Navigation system calls it
    std::size_t agentCount() const;  // enabled ones, on the mesh or not

  private:
    friend class NavMeshAgent;
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };

    // The point of the mesh an agent heads for when sent to target, and its polygon; false without
    // a mesh or when no part of it lies within 8 across or 12 up and down of the target.
    bool project(glm::vec3 target, glm::vec3& point, std::uint64_t& polygon) const;
    void add(NavMeshAgent& agent);
    void remove(NavMeshAgent& agent);
    bool place(NavMeshAgent& agent, glm::vec3 at);
    void unplace(NavMeshAgent& agent);
    void rebuildCrowd(int capacity);
    void prepare(NavMeshAgent& agent, float seconds);
    void handDestination(NavMeshAgent& agent);
    void follow(NavMeshAgent& agent, float seconds);
    void applySettings(NavMeshAgent& agent);
    dtCrowdAgentParams paramsFor(const NavMeshAgent& agent, float topSpeed) const;
    const dtCrowdAgent* crowdAgent(const NavMeshAgent& agent) const;
    bool planning(const NavMeshAgent& agent) const;  // its path to the destination is not known yet
    dtCrowdAgent* editableCrowdAgent(const NavMeshAgent& agent);
    std::span<NavMeshAgent* const> agents() const;  // the enabled ones, in registry order

    Engine& engine_;
    std::shared_ptr<NavMesh> mesh_;  // before crowd_: the crowd points into it
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    int capacity_ = 0;
    int placed_ = 0;
    mutable ProjectionCache projections_;  // for mesh_; cleared when it changes
};

}  // namespace rg
