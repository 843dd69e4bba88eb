// ProjectionCache: the points of the navigation mesh that destinations were projected to, kept
// until the mesh changes.
//
// Agents that chase the same thing set the same destination, every step: five raptors on one
// wagon, a pack on the lure. Projecting a point onto the mesh (Detour's nearest-polygon search)
// was a quarter of a crowd step at 200 agents, so the first agent to name a point projects it and
// the others find it here. A point that moves is a new key; a point that stands still is projected
// once. The answer for a point depends on the mesh alone, so nothing goes stale while the mesh
// stays: the owner clears the cache when it takes another mesh.
//
// A fixed table of sets of four, by the point's bits, the least recently used of a set giving way:
// a lookup costs a hash and four compares, a standing point stays while moving ones come and go,
// and it never allocates after it is made.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include <glm/vec3.hpp>

namespace rg {

class ProjectionCache {
  public:
    // What projecting `target` gave: found is false when no part of the mesh lay near it.
    struct Projection {
        bool found = false;
        glm::vec3 point{0.0f};
        std::uint64_t polygon = 0;
    };

    // The projection kept for exactly this point (bit for bit), or null.
    const Projection* find(glm::vec3 target);
    // Keeps it in place of the least recently used of its set; returns the kept copy.
    const Projection& store(glm::vec3 target, const Projection& projection);
    void clear();  // forgets everything (the mesh changed)

  private:
    struct Slot {
        std::uint64_t lastUse = 0;  // 0: empty
        glm::vec3 target{0.0f};
        Projection projection;
    };
    static constexpr std::size_t kWays = 4;
    static constexpr std::size_t kSets = 512;
    static std::size_t setOf(glm::vec3 target);

    std::array<Slot, kWays * kSets> slots_{};
    std::uint64_t uses_ = 0;  // counts finds and stores, for least-recently-used
};

}  // namespace rg
