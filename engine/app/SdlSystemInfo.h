// SdlSystemInfo: the machine's memory figures as SDL reports them, the SDL platform's source for
// SystemInfo (engine/core/SystemInfo.h).
#pragma once

#include "engine/core/SystemInfo.h"

namespace rg {

// SDL knows the RAM on every platform we ship on, and needs no SDL_Init for it. Nothing portable
// reports graphics memory (mobile GPUs share the RAM), so that figure stays 0.
MemoryFigures sdlMemoryFigures();

}  // namespace rg
