// ModelCache: one engine's meshes for model parts, so every copy of a model draws from the same
// mesh — one set of GPU buffers, one instanced draw — and each part is built once.
//
//   ModelCache& models = ModelCache::of(raptor.engine());
//   addPart(raptor, "tail", models.part("raptor", "tail", raptorTail));   // built on first use
//   MeshPtr rock = models.share(builder.build());                        // equal meshes shared
//
// ModelKit's addPart shares every mesh it is given this way, so models built with it draw
// together without asking.
//
// Parts are kept for the engine's life, unless memory runs short: then the parts nothing draws are
// dropped (MemoryRelease) and built again when next asked for. Shared meshes are only remembered
// while something holds them: once the last renderer lets go, the next equal mesh starts a new entry.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace rg {

class Engine;

class ModelCache {
  public:
    // The engine's cache, made on first use (and then offered to the engine's MemoryRelease).
    static ModelCache& of(Engine& engine);

    // The mesh of `part` of `model`: `build` runs the first time this engine is asked for the
    // pair; every later call returns the same mesh. An empty builder gives an empty mesh.
    MeshPtr part(std::string_view model, std::string_view part, const std::function<MeshBuilder()>& build);

    // A shared mesh with exactly the vertices of `mesh`: the one already handed out when an
    // equal mesh is still in use in this engine, else `mesh` itself, now shared. Null stays null.
    MeshPtr share(Mesh mesh);
    MeshPtr share(MeshPtr mesh);

    // Forgets the parts that nothing but the cache holds, and the entries of meshes gone; returns
    // how many parts went.
    std::size_t dropUnused();

    // --- Counts, for tests and benchmarks
    std::size_t partCount() const { return parts_.size(); }
    // Distinct meshes handed out by share() and part() that something still holds.
    std::size_t sharedCount() const;

  private:
    MeshPtr canonical(const MeshPtr& mesh);

    std::map<std::string, MeshPtr, std::less<>> parts_;  // "model/part"
    // By a hash of the vertex bytes; equal hashes are told apart by comparing the vertices.
    std::unordered_multimap<std::size_t, std::weak_ptr<const Mesh>> shared_;
    // Meshes given to share() by pointer, and what they were shared as; an entry holds while
    // `self` lives (after that its address may belong to another mesh).
    struct Seen {
        std::weak_ptr<const Mesh> self;
        std::weak_ptr<const Mesh> shared;
    };
    std::unordered_map<const Mesh*, Seen> seen_;
    std::size_t sweepAt_ = 64;  // forget expired entries when the tables grow past this
};

}  // namespace rg
