// TrackModel: straight railway — ballast bed, wooden sleepers and two steel rails — along +Z.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace rg {

// One mesh of track `length` long, starting at z = 0.
MeshPtr trackMesh(float length);

// An object `name` under `parent` showing trackMesh(length): one draw for the whole stretch.
GameObject& buildTrack(std::string name, float length, Transform* parent = nullptr);

}  // namespace rg
