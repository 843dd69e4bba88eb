// Gathering the frame: the drawing camera, suns, environment and mesh renderers of the loaded scenes.
#pragma once

#include "engine/render/SceneView.h"

namespace rg {

// Fills `view` with the current engine's loaded scenes, seen for a screen of width / height
// `aspect`. The view's lists are cleared and refilled, keeping their storage, so a steady frame
// allocates nothing. Renderers below an enabled SceneryGrid come only from the grid's cells that
// the camera may see. False, with no items, when no active camera exists (the frame then shows
// only the clear colour).
bool collectSceneView(float aspect, SceneView& view);

}  // namespace rg
