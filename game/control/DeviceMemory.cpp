#include "game/control/DeviceMemory.h"

#include <utility>

#include <SDL.h>

namespace rg {

namespace {

std::function<DeviceMemory()>& installedReader() {
    static std::function<DeviceMemory()> reader;
    return reader;
}

// SDL knows the RAM on every platform we ship on, and needs no SDL_Init for it. Nothing portable
// reports graphics memory (mobile GPUs share the RAM), so that figure stays 0.
DeviceMemory platformMemory() {
    return DeviceMemory{SDL_GetSystemRAM(), 0};
}

}  // namespace

DeviceMemory readDeviceMemory() {
    const auto& reader = installedReader();
    return reader ? reader() : platformMemory();
}

void setDeviceMemoryReader(std::function<DeviceMemory()> reader) {
    installedReader() = std::move(reader);
}

}  // namespace rg
