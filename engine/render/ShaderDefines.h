// ShaderDefines: the engine's numbers that its shaders test against, as #define lines for a
// program's prelude, so no shader repeats an enum's value as a literal.
#pragma once

#include <string>

namespace rg {

// MAX_LIGHTS (SceneView::kMaxLights).
std::string sceneShaderDefines();

// SHAPE_* (ImageShape), FILL_* (FillMethod), ORIGIN_* (FillOrigin), GRADIENT_* (GradientDirection)
// and UI_* (the UI pass's kinds of quad and their flags, UiBatcher.h).
std::string uiShaderDefines();

}  // namespace rg
