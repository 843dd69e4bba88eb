// Hooks input into an engine's frame: in its Input phase the queued platform events and injected
// gestures become the frame's touches and keys (Input::beginFrame). installUi does this for the
// app; tests that read Input without a UI call it on their own engine.
#pragma once

#include "engine/core/Engine.h"

namespace rg {

void installInput(Engine& engine);

}  // namespace rg
