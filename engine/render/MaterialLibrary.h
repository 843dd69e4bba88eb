// MaterialLibrary: materials defined in code under resource paths ("Materials/sniper8"), served
// through Resources::load<Material>, so game code loads them like any other content. Each engine
// keeps its own definitions (and, through Resources, its own loaded copies).
#pragma once

#include <string>

#include "engine/render/Material.h"

namespace rg {

// Defines (or redefines) the material at `path` for the current engine. The first call registers
// the Material loader with Resources; a material loaded before a redefinition keeps its old look
// until Resources::clear().
void defineMaterial(const std::string& path, Material material);

}  // namespace rg
