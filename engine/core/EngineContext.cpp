#include "engine/core/EngineContext.h"

namespace rg {

EngineContext::~EngineContext() {
    // One at a time from the back: a slot going away may still reach (or even make) another.
    while (!made_.empty()) {
        const std::uint32_t index = made_.back();
        made_.pop_back();
        slots_[index].reset();
    }
}

void EngineContext::store(std::uint32_t index, std::unique_ptr<SlotBase> slot) {
    if (index >= slots_.size()) slots_.resize(index + 1);
    slots_[index] = std::move(slot);
    made_.push_back(index);
}

}  // namespace rg
