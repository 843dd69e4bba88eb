// SampleScene: the visual test bed — the train on the valley line with a raptor chasing a lure
// round a rock over the baked navigation mesh, a rifle on show and a UI panel with a title, a
// filling progress bar, a button and a scroll list.
#pragma once

#include "engine/core/Scene.h"

namespace rg {

// Builds the scene's objects. The button "Canvas/Panel/Pace Button" switches the raptor's speed
// between walking, running and standing, and "Canvas/Panel/Pace Label" says which.
void buildSampleScene(Scene& scene);

}  // namespace rg
