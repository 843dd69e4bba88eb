#include "engine/nav/NavMeshSurface.h"

#include <chrono>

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

void gather(const NavMeshSource& source, NavMeshInput& input) {
    std::vector<glm::vec3>& into = source.area() == NavArea::Walkable ? input.walkable : input.obstacles;
    for (const Collider* collider : source.gameObject().getComponentsInChildren<Collider>()) {
        if (!collider->isActiveAndEnabled() || collider->isTrigger()) continue;
        if (collider->getComponentInParent<NavMeshSource>() != &source) continue;  // a nearer source's
        collider->appendTriangles(into);
    }
}

}  // namespace

bool NavMeshSurface::bake() {
    const auto started = std::chrono::steady_clock::now();
    NavMeshInput input;
    for (Scene* scene : gameObject().engine().loadedScenes()) {
        for (std::size_t i = 0; i < scene->rootCount(); ++i) {
            for (const NavMeshSource* source : scene->root(i).getComponentsInChildren<NavMeshSource>()) {
                if (source->isActiveAndEnabled()) gather(*source, input);
            }
        }
    }
    const glm::vec3 middle = transform().position() + center_;
    const Bounds area{middle - size_ * 0.5f, middle + size_ * 0.5f};
    NavMeshCache& cache = NavMeshCache::of(gameObject().engine());
    std::shared_ptr<NavMesh> mesh = cache.find(input, area, settings_);
    const bool reused = mesh != nullptr;
    if (!reused) {
        std::string error;
        mesh = bakeNavMesh(input, area, settings_, error);
        if (!mesh) {
            bakeMilliseconds_ = millisecondsSince(started);
            log::error("navigation mesh of '{}' not baked: {}", gameObject().path(), error);
            return false;
        }
        cache.keep(std::move(input), area, settings_, mesh);
    }
    bakeMilliseconds_ = millisecondsSince(started);
    log::debug("navigation mesh of '{}': {} polygons, {} in {:.1f} ms", gameObject().path(),
               mesh->polygonCount(), reused ? "the same layout's, found" : "baked", bakeMilliseconds_);
    mesh_ = std::move(mesh);
    if (isActiveAndEnabled()) NavWorld::of(gameObject().engine()).use(mesh_);
    return true;
}

void NavMeshSurface::awake() {
    bake();
}

void NavMeshSurface::onEnable() {
    if (mesh_) NavWorld::of(gameObject().engine()).use(mesh_);
}

void NavMeshSurface::onDisable() {
    if (!mesh_) return;
    if (NavWorld* world = NavWorld::existing(gameObject().engine())) world->release(*mesh_);
}

std::string NavMeshSurface::describe() const {
    return fmt::format("area={:g}x{:g} polygons={}", size_.x, size_.z, mesh_ ? mesh_->polygonCount() : 0);
}

}  // namespace rg
