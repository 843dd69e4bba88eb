// RenderedBounds: the world-space box round what a part of the scene draws.
#pragma once

#include <optional>

#include <glm/mat4x4.hpp>

#include "engine/core/Mesh.h"

namespace rg {

class GameObject;

// The world-space box round the meshes of `root`'s active renderers, root included (each mesh's
// own box, turned and scaled as it is placed); nothing when none of them draws a mesh.
// With `worldToFrame`, the box is in that frame instead (a turned object's own axes give a box
// that hugs it).
std::optional<Bounds> renderedBounds(const GameObject& root, const glm::mat4& worldToFrame = glm::mat4(1.0f));

}  // namespace rg
