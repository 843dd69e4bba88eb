// SystemInfo: what the engine knows of the machine it runs on — its memory figures, as the
// platform reports them (the SDL platform installs its source when it opens; see
// engine/app/SdlSystemInfo.h). Each engine has its own source, so a test can stand in a device.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Engine.h"

namespace rg {

struct MemoryFigures {
    std::int32_t systemMegabytes = 0;    // installed RAM; 0 when the platform does not tell
    std::int32_t graphicsMegabytes = 0;  // graphics memory of its own; 0 when unknown or shared (phones)
};

class SystemInfo {
  public:
    // The engine's figures from its source; all 0 until a source is installed (headless tests).
    static MemoryFigures memory(Engine& engine = Engine::current());
    // Where the engine's figures come from; an empty function makes them unknown again.
    static void setMemorySource(std::function<MemoryFigures()> source, Engine& engine = Engine::current());
};

}  // namespace rg
