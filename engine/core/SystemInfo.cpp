/*
 * Keeps a memory-reading function in each engine's context and calls it anew for every query, so
 * the figures are not cached here.
 */
#include "engine/core/SystemInfo.h"

#include <utility>

namespace rg {

namespace {
struct MemorySource {
    std::function<MemoryFigures()> read;
};
}  // namespace

MemoryFigures SystemInfo::memory(Engine& engine) {
    const MemorySource* source = engine.findContext<MemorySource>();
    return source && source->read ? source->read() : MemoryFigures{};
}

void SystemInfo::setMemorySource(std::function<MemoryFigures()> source, Engine& engine) {
    engine.context<MemorySource>().read = std::move(source);
}

}  // namespace rg
