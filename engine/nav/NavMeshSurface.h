// NavMeshSurface: bakes the navigation mesh for a fixed area round its object when the object is
// first active (the level is built), and hands it to the engine's NavWorld while enabled.
//
// When it bakes. The level's build gathers the ground (awake, or startBaking() while the build
// goes on) and Recast bakes it on a worker thread while the rest of the level is built and wakes
// and its first frame runs its start()s; the end of that frame's Start phase, before any agent
// steps or is sent anywhere, waits for the mesh and puts it in use. So the bake does not stand on
// the loading frame beside the level's build, and the mesh is in use at the same frame however
// long the bake took: a seeded run replays the same. Until then navMesh() is null and the scene
// dump says "baking". A layout found in the NavMeshCache needs no thread.
#pragma once

#include <future>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBaker.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace rg {

class NavMeshSurface : public Component {
  public:
    NavMeshSurface() = default;
    explicit NavMeshSurface(glm::vec3 size, NavMeshBuildSettings settings = {})
        : size_(size), settings_(settings) {}

    // --- The area: a world-axis box `size` across, centred `center` from the object's position.
    // Its height range must take in the ground's highs and lows.
    glm::vec3 size() const { return size_; }
    void setSize(glm::vec3 size) { size_ = size; }
    glm::vec3 center() const { return center_; }
    void setCenter(glm::vec3 center) { center_ = center; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    void setSettings(const NavMeshBuildSettings& settings) { settings_ = settings; }

    // --- Baking (done once when first active; the settings and area count from the next bake)
    // Bakes now from the sources as they stand; false, logged with the object's path, when there
    // is nothing walkable in the area (the previous mesh then stays). A layout baked before in
    // this run, the same corners, area and settings, takes that bake's mesh (NavMeshCache.h).
    // A bake still running from awake() is waited for first.
    bool bake();
    // Starts the first bake now, from the sources built so far, instead of when the level's build
    // ends: for a builder that has laid all of its ground and has much else still to build, so
    // that Recast runs beside the rest of the build. The bake is taken as it would have been.
    void startBaking();
    const NavMesh* navMesh() const { return mesh_.get(); }
    bool baking() const { return pending_.valid(); }  // the first bake runs on its thread
    // The last bake's gathering and Recast time, or its lookup's (the thread's time, not a wait's).
    double bakeMilliseconds() const { return bakeMilliseconds_; }

    // Gathers the ground and starts the first bake on a worker thread (unless startBaking() did);
    // the end of the Start phase of the next frame waits for it and puts its mesh in use.
    void awake() override;
    void onDestroy() override;
    void onEnable() override;
    void onDisable() override;
    std::string describe() const override;

  private:
    struct Gathered {
        NavMeshInput input;
        Bounds area;
    };
    struct Baked {
        std::shared_ptr<NavMesh> mesh;  // null when the bake failed
        std::string error;
        double milliseconds = 0.0;  // Recast's time
        Gathered input;             // a threaded bake's input, for the cache
    };
    Gathered gather() const;  // the active sources' ground in the area as they stand
    // Recast alone: touches nothing but its arguments, so it may run on any thread.
    static Baked recast(const Gathered& gathered, const NavMeshBuildSettings& settings);
    // Gathers the ground. A layout in the cache is put in use at once (true); otherwise Recast
    // starts on a worker thread (false) and finishPending() takes its mesh.
    bool beginBake();
    // Waits for the worker's bake, keeps it in the cache and puts it in use; false when none was
    // running or it failed.
    bool finishPending();
    // Keeps a finished bake (or logs its failure) and puts the mesh in use while enabled.
    bool settle(Baked baked, bool reused, double gatherMilliseconds);

    glm::vec3 size_{100.0f, 40.0f, 100.0f};
    glm::vec3 center_{0.0f};
    NavMeshBuildSettings settings_;
    std::shared_ptr<NavMesh> mesh_;
    double bakeMilliseconds_ = 0.0;
    std::future<Baked> pending_;   // the first bake, on its worker thread
    PhaseHookHandle takeHook_;     // takes it at the end of the next Start phase
    double pendingGatherMs_ = 0.0;  // what gathering its input took
};

}  // namespace rg
