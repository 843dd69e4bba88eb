/*
 * Hands out one mesh for all equal ones, told apart by the bytes of their vertices. part() looks
 * up its key first and builds on a miss; new parts and both share() forms end in canonical(),
 * which returns a live equal mesh or records the given one. parts_ owns its meshes, while shared_
 * and seen_ hold weak pointers and so need sweeping.
 */
#include "engine/render/ModelCache.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/core/MemoryRelease.h"

namespace rg {

namespace {

std::size_t hashVertices(const Mesh& mesh) {
    std::size_t h = 1469598103934665603ull;
    const auto* bytes = reinterpret_cast<const unsigned char*>(mesh.vertices.data());
    const std::size_t size = mesh.vertices.size() * sizeof(Vertex);
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 1099511628211ull;
    }
    return h ^ size;
}

// Compares bits, so 0.0 and -0.0 count as different, in step with the hash.
bool sameVertices(const Mesh& a, const Mesh& b) {
    return a.vertices.size() == b.vertices.size() &&
           std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Vertex)) == 0;
}

}  // namespace

ModelCache& ModelCache::of(Engine& engine) {
    // Looking first means the release callback is added just once, when the cache is made.
    if (ModelCache* cache = engine.findContext<ModelCache>()) return *cache;
    ModelCache& cache = engine.context<ModelCache>();
    MemoryRelease::of(engine).add("model parts nobody draws", [&cache] { return cache.dropUnused(); });
    return cache;
}

std::size_t ModelCache::dropUnused() {
    // A count of 1 means only parts_ holds the mesh. Parts go first so that their weak entries
    // have expired by the time the other tables are swept.
    const std::size_t dropped =
        std::erase_if(parts_, [](const auto& entry) { return entry.second.use_count() == 1; });
    std::erase_if(shared_, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(seen_, [](const auto& entry) { return entry.second.self.expired(); });
    return dropped;
}

MeshPtr ModelCache::part(std::string_view model, std::string_view part,
                         const std::function<MeshBuilder()>& build) {
    std::string key;
    key.reserve(model.size() + 1 + part.size());
    key.append(model).append("/").append(part);
    const auto found = parts_.find(key);
    if (found != parts_.end()) return found->second;
    MeshPtr mesh = share(build().build());
    parts_.emplace(std::move(key), mesh);
    return mesh;
}

MeshPtr ModelCache::share(Mesh mesh) {
    return canonical(std::make_shared<const Mesh>(std::move(mesh)));
}

MeshPtr ModelCache::share(MeshPtr mesh) {
    if (!mesh) return mesh;
    // A mesh shared before is known by its address while it lives, so a prop placed a hundred
    // times is compared once.
    if (const auto it = seen_.find(mesh.get()); it != seen_.end() && !it->second.self.expired()) {
        // The shared mesh can be gone while the given one lives on; then it is matched afresh
        // below.
        if (MeshPtr found = it->second.shared.lock()) return found;
    }
    MeshPtr found = canonical(mesh);
    seen_[mesh.get()] = {mesh, found};
    return found;
}

MeshPtr ModelCache::canonical(const MeshPtr& mesh) {
    static_assert(sizeof(Vertex) % 8 == 0, "vertices are hashed eight bytes at a time");
    const std::size_t hash = hashVertices(*mesh);
    const auto [first, last] = shared_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        MeshPtr held = it->second.lock();
        if (held && sameVertices(*held, *mesh)) return held;
    }
    shared_.emplace(hash, mesh);
    // The new limit is twice what survives, so sweeps stay rare as the tables grow: 50 live
    // entries set it to 100, while 20 leave it at 64.
    if (shared_.size() + seen_.size() > sweepAt_) {
        std::erase_if(shared_, [](const auto& entry) { return entry.second.expired(); });
        std::erase_if(seen_, [](const auto& entry) { return entry.second.self.expired(); });
        sweepAt_ = std::max<std::size_t>(64, (shared_.size() + seen_.size()) * 2);
    }
    return mesh;
}

// Expired entries linger between sweeps, so size() could count too many.
std::size_t ModelCache::sharedCount() const {
    return static_cast<std::size_t>(std::count_if(shared_.begin(), shared_.end(),
                                                  [](const auto& entry) { return !entry.second.expired(); }));
}

}  // namespace rg
