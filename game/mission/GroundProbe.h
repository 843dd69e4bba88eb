// GroundProbe: the height of the land under a point — the streaming slices' ground, or the plain
// base ground round them — for what walks on land the navigation mesh does not follow.
#pragma once

#include <glm/vec3.hpp>

namespace rg {

class Engine;

// The ground's height below (x, z) as the physics world saw it at its last step; `fallback` where
// there is none.
float groundHeightAt(Engine& engine, float x, float z, float fallback = 0.0f);

// How fast the scenery streams past (the mission's SceneryManager), 0 without one.
float sceneryStreamingSpeed();

}  // namespace rg
