#include "engine/app/SystemInsets.h"

#include <utility>

namespace rg {

void SystemInsets::report(ScreenInsets insets) {
    const std::lock_guard lock(mutex_);
    pending_ = insets;
}

std::optional<ScreenInsets> SystemInsets::take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(pending_, std::nullopt);
}

SystemInsets& systemInsets() {
    static SystemInsets insets;
    return insets;
}

}  // namespace rg

// The platform calls systemInsets() every frame, so this file is always linked into libmain.so,
// and an exported function of a shared library is kept whatever else refers to it.
extern "C" void Java_org_railguard_game_RailguardActivity_nativeSetSafeInsets(void*, void*, std::int32_t left,
                                                                              std::int32_t top, std::int32_t right,
                                                                              std::int32_t bottom) {
    rg::systemInsets().report({left, top, right, bottom});
}
