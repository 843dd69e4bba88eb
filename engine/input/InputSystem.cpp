/*
 * Registers a frame step that advances input by unscaled time, whatever the time scale.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

namespace rg {

void installInput(Engine& engine) {
    engine.addSystem(FrameSystem::Input,
                     [&engine] { Input::of(engine).beginFrame(engine.time().unscaledDeltaTime); });
}

}  // namespace rg
