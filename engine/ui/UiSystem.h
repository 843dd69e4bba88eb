// Hooks input and the UI into an engine's frame: the Input system applies the queued input, then in
// the UiRouting phase canvases are fitted to a changed screen size and this frame's touches are
// routed. The app calls this once; tests call it on their own engine. The UI's draw list is built
// separately (buildUiDrawList, UiDrawList.h).
#pragma once

#include "engine/core/Engine.h"

namespace rg {

void installUi(Engine& engine);

}  // namespace rg
