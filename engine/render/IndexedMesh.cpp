/*
 * Merges a triangle list's equal corners through a hash map from corner to index, giving one
 * vertex list and one index per original corner.
 */
#include "engine/render/IndexedMesh.h"

#include <cstring>
#include <unordered_map>

namespace rg {

namespace {

static_assert(sizeof(GpuVertex) == 7 * sizeof(float), "GpuVertex is compared and hashed as its bytes");

struct CornerHash {
    std::size_t operator()(const GpuVertex& v) const {
        std::uint32_t words[7];
        std::memcpy(words, &v, sizeof words);
        std::size_t h = 1469598103934665603ull;
        for (std::uint32_t w : words) h = (h ^ w) * 1099511628211ull;
        return h;
    }
};

struct CornerEqual {
    bool operator()(const GpuVertex& a, const GpuVertex& b) const {
        // Compares bytes, as the hash does, so equal corners hash alike; a float comparison would
        // call -0 and 0 equal though their hashes differ.
        return std::memcmp(&a, &b, sizeof(GpuVertex)) == 0;
    }
};

}  // namespace

IndexedMesh indexMesh(const Mesh& mesh) {
    IndexedMesh out;
    out.indices.reserve(mesh.vertices.size());
    std::unordered_map<GpuVertex, std::uint32_t, CornerHash, CornerEqual> seen;
    seen.reserve(mesh.vertices.size());
    for (const Vertex& v : mesh.vertices) {
        GpuVertex corner{v.position, v.color};
        // -0 and 0 are one place (a lathe's axis comes out as either).
        for (int k = 0; k < 3; ++k) {
            if (corner.position[k] == 0.0f) corner.position[k] = 0.0f;
        }
        // The size is the index a new corner will get; for a known one emplace keeps the stored
        // index. Triangles A B C and A C D give four vertices and indices 0 1 2 0 2 3.
        const auto [it, added] = seen.emplace(corner, static_cast<std::uint32_t>(out.vertices.size()));
        if (added) out.vertices.push_back(corner);
        out.indices.push_back(it->second);
    }
    return out;
}

}  // namespace rg
