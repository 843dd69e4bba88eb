/*
 * Remembers finished navigation meshes with their exact bake input in a short list searched from
 * the front. find() and keep() stamp entries from one rising counter, which decides what a full
 * list gives up. Nothing here locks, so calls belong on one thread.
 */
#include "engine/nav/NavMeshCache.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/MemoryRelease.h"

namespace rg {

namespace {

bool sameArea(const Bounds& a, const Bounds& b) {
    return a.min == b.min && a.max == b.max;
}

}  // namespace

NavMeshCache& NavMeshCache::of(Engine& engine) {
    // Looking first means the release callback is added when the cache is made, not again at each
    // call.
    if (NavMeshCache* cache = engine.findContext<NavMeshCache>()) return *cache;
    NavMeshCache& cache = engine.context<NavMeshCache>();
    MemoryRelease::of(engine).add("navigation meshes of layouts not in use",
                                  [&cache] { return cache.dropUnused(); });
    return cache;
}

std::size_t NavMeshCache::dropUnused() {
    // One owner is the cache itself; a surface or NavWorld holding the mesh raises the count.
    return std::erase_if(entries_, [](const Entry& e) { return e.mesh.use_count() == 1; });
}

std::shared_ptr<NavMesh> NavMeshCache::find(const NavMeshInput& input, const Bounds& area,
                                            const NavMeshBuildSettings& settings) {
    for (Entry& e : entries_) {
        if (sameArea(e.area, area) && e.settings == settings && e.input.walkable == input.walkable &&
            e.input.obstacles == input.obstacles) {
            e.lastUse = ++uses_;
            return e.mesh;
        }
    }
    return nullptr;
}

void NavMeshCache::keep(NavMeshInput input, const Bounds& area, const NavMeshBuildSettings& settings,
                        std::shared_ptr<NavMesh> mesh) {
    Entry entry{std::move(input), area, settings, std::move(mesh), ++uses_};
    if (entries_.size() < kLayouts) {
        entries_.push_back(std::move(entry));
        return;
    }
    *std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        // With stamps 5, 2, 7 and 6, the entry stamped 2 is overwritten.
        return a.lastUse < b.lastUse;
    }) = std::move(entry);
}

}  // namespace rg
