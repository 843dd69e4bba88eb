// DeviceMemory: how much memory the device has, for rating it for graphics quality.
#pragma once

#include <cstdint>
#include <functional>

namespace rg {

struct DeviceMemory {
    std::int32_t installedMegabytes = 0;  // system RAM
    std::int32_t graphicsMegabytes = 0;   // 0 when the platform does not tell
};

// The figures of this device: from the platform, unless a reader was installed.
DeviceMemory readDeviceMemory();
// Replaces where the figures come from (tests rate a 1400 MB device this way); an empty
// function goes back to the platform.
void setDeviceMemoryReader(std::function<DeviceMemory()> reader);

}  // namespace rg
