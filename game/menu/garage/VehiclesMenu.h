// VehiclesMenu: marks the root of the vehicles window, whose rows show the equipped vehicle; the
// window's behaviour is the navigator's and its features panel's.
#pragma once

#include "engine/core/Component.h"

namespace rg {

class VehiclesMenu : public Component {};

}  // namespace rg
