// Gathering the frame: the drawing camera, suns, environment and mesh renderers of the loaded scenes.
#pragma once

#include <optional>

#include "engine/render/SceneView.h"

namespace rg {

// The view of the current engine's loaded scenes, for a screen of width / height `aspect`.
// Empty when no active camera exists (the frame then shows only the clear colour).
std::optional<SceneView> collectSceneView(float aspect);

}  // namespace rg
