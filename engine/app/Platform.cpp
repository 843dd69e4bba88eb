#include "engine/app/Platform.h"

namespace rg {

std::unique_ptr<Platform> makePlatform(const AppOptions&) {
    return std::make_unique<HeadlessPlatform>();
}

}  // namespace rg
