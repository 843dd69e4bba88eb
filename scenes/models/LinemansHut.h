// LinemansHut: the lineman's shelter beside the line: three plank walls and a tin roof open to
// the front (+Z), a bench along one wall, and on a crate at the back a small television facing
// out, which the lineman left on.
//
//   Lineman's Hut/{floor, walls, roof, bench, crate}
//   Lineman's Hut/TV/{cabinet, screen, antenna}
//
// The screen draws with the material at kTvScreenMaterial, a dark glass the scene may light up.
// About 2.8 wide, 2.6 tall and 2 deep, standing on y = 0.
#pragma once

#include "engine/core/GameObject.h"

namespace rg {

inline constexpr const char* kTvScreenMaterial = "Materials/tv-screen";

GameObject& buildLinemansHut(Transform* parent = nullptr);

}  // namespace rg
