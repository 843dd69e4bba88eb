// NavMeshCache: the navigation meshes baked in this run, by what they were baked from, so a level
// laid out as before takes the mesh its first bake made instead of baking again. Every mission
// stands on the same still ground round the train, so only the first mission of a run bakes.
//
// The key is the bake's whole input — every walkable and obstacle corner, the area and the
// settings — compared exactly: a layout that differs by one corner bakes anew, and a mesh is never
// handed to a level it was not made for. It keeps the last few layouts; the one least recently
// used gives way. When memory runs short, the meshes no level uses now are dropped
// (MemoryRelease). One per engine (NavMeshCache::of).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBaker.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace rg {

class Engine;

class NavMeshCache {
  public:
    static constexpr std::size_t kLayouts = 4;

    // The engine's cache, made on first use (and then offered to the engine's MemoryRelease).
    static NavMeshCache& of(Engine& engine);

    // The mesh baked from exactly this input, area and settings, or null.
    std::shared_ptr<NavMesh> find(const NavMeshInput& input, const Bounds& area,
                                  const NavMeshBuildSettings& settings);
    // Keeps a mesh just baked from them.
    void keep(NavMeshInput input, const Bounds& area, const NavMeshBuildSettings& settings,
              std::shared_ptr<NavMesh> mesh);
    // Forgets the meshes nothing but the cache holds; returns how many went.
    std::size_t dropUnused();
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        NavMeshInput input;
        Bounds area;
        NavMeshBuildSettings settings;
        std::shared_ptr<NavMesh> mesh;
        std::uint64_t lastUse = 0;
    };
    std::vector<Entry> entries_;
    std::uint64_t uses_ = 0;
};

}  // namespace rg
