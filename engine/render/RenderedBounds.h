// RenderedBounds: the world-space box round what a part of the scene draws.
#pragma once

#include <optional>

#include "engine/render/Mesh.h"

namespace rg {

class GameObject;

// The world-space box round the meshes of `root`'s active renderers, root included (each mesh's
// own box, turned and scaled as it is placed); nothing when none of them draws a mesh.
std::optional<Bounds> renderedBounds(const GameObject& root);

}  // namespace rg
