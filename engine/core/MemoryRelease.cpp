/*
 * Keeps a list of callbacks that empty caches, and runs them on demand while adding up their
 * counts.
 */
#include "engine/core/MemoryRelease.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace rg {

MemoryRelease& MemoryRelease::of(Engine& engine) {
    return engine.context<MemoryRelease>();
}

void MemoryRelease::add(std::string what, Release release) {
    entries_.push_back({std::move(what), std::move(release)});
}

std::size_t MemoryRelease::releaseAll() {
    std::size_t total = 0;
    // Entries stay registered for the next call. A release must not call add(), which could
    // reallocate the vector during this loop.
    for (const Entry& entry : entries_) {
        const std::size_t dropped = entry.release();
        log::info("low memory: {} dropped ({})", entry.what, dropped);
        total += dropped;
    }
    if (entries_.empty()) log::info("low memory: no cache to drop");
    return total;
}

}  // namespace rg
