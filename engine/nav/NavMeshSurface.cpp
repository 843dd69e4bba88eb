/*
 * Collects collider triangles from the loaded scenes and turns them into the mesh agents walk on.
 * beginBake() gathers and asks the cache: a hit goes straight to settle(), a miss starts recast()
 * on a worker. finishPending() later collects that result, caches a success and passes it to
 * settle(), which stores the mesh and gives it to NavWorld. Scene, cache and NavWorld are touched
 * only outside the worker, which has its own copy of the input.
 */
#include "engine/nav/NavMeshSurface.h"

#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshBaker.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Collider.h"

namespace rg {

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void gatherSource(const NavMeshSource& source, NavMeshInput& input) {
    std::vector<glm::vec3>& into = source.area() == NavArea::Walkable ? input.walkable : input.obstacles;
    for (const Collider* collider : source.gameObject().getComponentsInChildren<Collider>()) {
        if (!collider->isActiveAndEnabled() || collider->isTrigger()) continue;
        // An outer source's search also reaches colliders under a nested source; this check keeps
        // them from being added twice, perhaps as both walkable and obstacle.
        if (collider->getComponentInParent<NavMeshSource>() != &source) continue;  // a nearer source's
        collider->appendTriangles(into);
    }
}

}  // namespace

NavMeshSurface::Baked NavMeshSurface::recast(const Gathered& gathered, const NavMeshBuildSettings& settings) {
    const auto started = std::chrono::steady_clock::now();
    Baked baked;
    baked.mesh = bakeNavMesh(gathered.input, gathered.area, settings, baked.error);
    baked.milliseconds = millisecondsSince(started);
    return baked;
}

NavMeshSurface::Gathered NavMeshSurface::gather() const {
    Gathered gathered;
    // Triangles are not clipped to the area here, so a changed corner outside it also misses the
    // cache. Their order counts too, since the cache compares the lists element by element.
    for (Scene* scene : gameObject().engine().loadedScenes()) {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) {
            for (const NavMeshSource* source : scene->root(i).getComponentsInChildren<NavMeshSource>()) {
                if (source->isActiveAndEnabled()) gatherSource(*source, gathered.input);
            }
        }
    }
    const glm::vec3 middle = transform().position() + center_;
    // Object rotation and scale play no part: size 100 x 40 x 100 about the origin spans (-50,
    // -20, -50) to (50, 20, 50).
    gathered.area = Bounds{middle - size_ * 0.5f, middle + size_ * 0.5f};
    return gathered;
}

bool NavMeshSurface::bake() {
    finishPending();
    // A cache hit returns true at once; false means a worker has started, so finishPending()
    // blocks for its result.
    return beginBake() || finishPending();
}

bool NavMeshSurface::beginBake() {
    const auto started = std::chrono::steady_clock::now();
    Gathered gathered = gather();
    if (std::shared_ptr<NavMesh> found =
            NavMeshCache::of(gameObject().engine()).find(gathered.input, gathered.area, settings_)) {
        Baked baked;
        baked.mesh = std::move(found);
        return settle(std::move(baked), true, millisecondsSince(started));
    }
    pendingGatherMs_ = millisecondsSince(started);
    // The thread owns its input; the cache is filled on this thread when the bake is taken.
    pending_ = std::async(std::launch::async, [gathered = std::move(gathered), settings = settings_]() mutable {
        Baked baked = recast(gathered, settings);
        // Moved only after recast() has read it, so the triangles travel back for the cache key
        // without a copy.
        baked.input = std::move(gathered);
        return baked;
    });
    // Taken once the level's first start()s have run beside it, before its first fixed step.
    takeHook_ = gameObject().engine().addPhaseHook(FramePhase::Start, [self = Ref<NavMeshSurface>(this)] {
        // The Ref guards against a surface that is gone by the time the hook runs.
        if (self) self->finishPending();
    });
    return false;
}

bool NavMeshSurface::finishPending() {
    // Removing the hook first makes it fire once, and drops it when bake() collects the result
    // early.
    gameObject().engine().removePhaseHook(std::exchange(takeHook_, PhaseHookHandle{}));
    if (!pending_.valid()) return false;
    // Blocks until the worker is done and leaves pending_ invalid, so baking() turns false and a
    // second call returns early.
    Baked baked = pending_.get();
    // Failures are not cached, so the same layout is tried again at the next bake.
    if (baked.mesh) {
        NavMeshCache::of(gameObject().engine())
            .keep(std::move(baked.input.input), baked.input.area, settings_, baked.mesh);
    }
    return settle(std::move(baked), false, pendingGatherMs_);
}

bool NavMeshSurface::settle(Baked baked, bool reused, double gatherMilliseconds) {
    bakeMilliseconds_ = gatherMilliseconds + baked.milliseconds;
    if (!baked.mesh) {
        log::error("navigation mesh of '{}' not baked: {}", gameObject().path(), baked.error);
        return false;
    }
    log::debug("navigation mesh of '{}': {} polygons, {} in {:.1f} ms", gameObject().path(),
               baked.mesh->polygonCount(), reused ? "the same layout's, found" : "baked", bakeMilliseconds_);
    mesh_ = std::move(baked.mesh);
    // While disabled, the mesh just waits in mesh_ for onEnable() to hand it over.
    if (isActiveAndEnabled()) NavWorld::of(gameObject().engine()).use(mesh_);
    return true;
}

void NavMeshSurface::startBaking() {
    if (!pending_.valid()) beginBake();
}

void NavMeshSurface::awake() {
    // startBaking() may already have a worker running, or have found its mesh in the cache.
    if (!pending_.valid() && !mesh_) beginBake();
}

void NavMeshSurface::onDestroy() {
    gameObject().engine().removePhaseHook(std::exchange(takeHook_, PhaseHookHandle{}));
}

void NavMeshSurface::onEnable() {
    if (mesh_) NavWorld::of(gameObject().engine()).use(mesh_);
}

void NavMeshSurface::onDisable() {
    if (!mesh_) return;
    // existing() avoids creating a NavWorld just to release from it; mesh_ stays, so enabling
    // again needs no bake.
    if (NavWorld* world = NavWorld::existing(gameObject().engine())) world->release(*mesh_);
}

std::string NavMeshSurface::describe() const {
    return fmt::format("area={:g}x{:g} polygons={}{}", size_.x, size_.z, mesh_ ? mesh_->polygonCount() : 0,
                       baking() ? " baking" : "");
}

}  // namespace rg
