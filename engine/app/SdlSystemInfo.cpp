/*
 * Passes on SDL's figure for system RAM, which SDL gives in megabytes.
 */
#include "engine/app/SdlSystemInfo.h"

#include <SDL2/SDL.h>

namespace rg {

MemoryFigures sdlMemoryFigures() {
    return MemoryFigures{SDL_GetSystemRAM(), 0};
}

}  // namespace rg
