/*
 * Installs input, then registers a UiRouting step that works on the captured engine.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"

namespace rg {

void installUi(Engine& engine) {
    installInput(engine);
    engine.addSystem(FrameSystem::UiRouting, [&engine] {
        // Fitted before routing, so touches meet the current screen's layout.
        for (Canvas* canvas : engine.registry<Canvas>()) canvas->refreshScreen();
        PointerRouter::process(engine);
    });
}

}  // namespace rg
