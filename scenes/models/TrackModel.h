// TrackModel: straight railway — ballast bed, wooden sleepers and two steel rails — along +Z.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"

namespace rg {

// One mesh of track `length` long, starting at z = 0. Between `bedGapFrom` and `bedGapTo` (along
// z) the ballast bed is left out and the sleepers and rails run on alone, as over a bridge; an
// empty or reversed gap leaves none.
MeshPtr trackMesh(float length, float bedGapFrom = 0.0f, float bedGapTo = 0.0f);

// An object `name` under `parent` showing trackMesh(length): one draw for the whole stretch.
GameObject& buildTrack(std::string name, float length, Transform* parent = nullptr);

}  // namespace rg
