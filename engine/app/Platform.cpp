/*
 * Gives a run the SDL platform whatever its options; open() reads them to choose window, offscreen
 * or no rendering.
 */
#include "engine/app/Platform.h"

#include "engine/app/SdlPlatform.h"

namespace rg {

std::unique_ptr<Platform> makePlatform(const AppOptions&) {
    return std::make_unique<SdlPlatform>();
}

}  // namespace rg
