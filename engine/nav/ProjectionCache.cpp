/*
 * A four-way lookup table keyed by a point's bits: a hash picks the set, a scan finds the match,
 * and one shared counter stamps hits and stores to rank their age.
 */
#include "engine/nav/ProjectionCache.h"

#include <bit>
#include <cstring>

namespace rg {

namespace {

bool sameBits(glm::vec3 a, glm::vec3 b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

std::size_t ProjectionCache::setOf(glm::vec3 target) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the three floats' bits
    for (float f : {target.x, target.y, target.z}) {
        h = (h ^ std::bit_cast<std::uint32_t>(f)) * 1099511628211ull;
    }
    // Multiplication carries only upward, so without this fold 1.0 and 2.0, alike in their low
    // bits, would always share a set.
    return static_cast<std::size_t>(h ^ (h >> 29)) % kSets;
}

const ProjectionCache::Projection* ProjectionCache::find(glm::vec3 target) {
    Slot* set = &slots_[setOf(target) * kWays];
    for (std::size_t i = 0; i < kWays; ++i) {
        if (set[i].lastUse != 0 && sameBits(set[i].target, target)) {
            set[i].lastUse = ++uses_;
            return &set[i].projection;
        }
    }
    return nullptr;
}

// Does not look for the target first: call it after find() gave null, or the set holds duplicates.
const ProjectionCache::Projection& ProjectionCache::store(glm::vec3 target, const Projection& projection) {
    Slot* set = &slots_[setOf(target) * kWays];
    // An empty slot's 0 is below every stamp, so empties fill first.
    Slot* oldest = set;
    for (std::size_t i = 1; i < kWays; ++i) {
        if (set[i].lastUse < oldest->lastUse) oldest = &set[i];
    }
    *oldest = Slot{++uses_, target, projection};
    return oldest->projection;
}

void ProjectionCache::clear() {
    for (Slot& slot : slots_) slot.lastUse = 0;
}

}  // namespace rg
