// MemoryRelease: what an engine can give back when the system runs short of memory (Android's
// low-memory warning). Each cache whose entries can be made again registers how to drop the ones
// nothing uses now; releaseAll() runs them all and logs, in words, how much each dropped. Nothing
// that is on screen or in use goes: a dropped entry is made again the next time it is asked for.
//
//   MemoryRelease::of(engine).add("model parts nobody draws", [&cache] { return cache.dropUnused(); });
//
// One per engine (Engine::context).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace rg {

class Engine;

class MemoryRelease {
  public:
    // Drops what it can and returns how many entries went.
    using Release = std::function<std::size_t()>;

    static MemoryRelease& of(Engine& engine);

    // `what` names the entries, plural, as the log line shows them ("model parts nobody draws dropped (3)").
    void add(std::string what, Release release);
    // Runs every release in the order added; returns the entries dropped in all.
    std::size_t releaseAll();

  private:
    struct Entry {
        std::string what;
        Release release;
    };
    std::vector<Entry> entries_;
};

}  // namespace rg
