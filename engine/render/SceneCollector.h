// Gathering the frame: the drawing camera, suns, environment and mesh renderers of the loaded scenes.
#pragma once

#include <string_view>

#include "engine/render/SceneView.h"

namespace rg {

class Camera;
class Engine;
class Environment;

// The settings key of the graphics option: 1 for high (the shadow map), 0 for low (contact shadows).
inline constexpr std::string_view kGraphicsSettingKey = "graphics";

// The shadows `engine`'s graphics setting asks for: the map when it is on (or unset), the
// ContactShadows when it is 0.
ShadowStyle shadowStyleOf(Engine& engine);

// Fills `view` with the current engine's loaded scenes, seen for a screen of width / height
// `aspect`. The view's lists are cleared and refilled, keeping their storage, so a steady frame
// allocates nothing. Renderers below an enabled SceneryGrid come only from the grid's cells that
// the camera may see. A renderer with a MeshDetail is drawn as its distance from the camera, at
// the camera's zoom, asks. False, with no items, when no active camera exists (the frame then shows
// only the clear colour). The shadows follow the graphics setting: the shadow map when it is on
// (or unset), the ContactShadows when it is 0.
bool collectSceneView(float aspect, SceneView& view);

// The parts of a view that come from its camera (matrices, eye, background) for a screen
// `aspect` wide, and from its environment (ambient light and fog; the view's defaults for null).
void setViewCamera(SceneView& view, const Camera& camera, float aspect);
void setViewEnvironment(SceneView& view, const Environment* environment);

}  // namespace rg
