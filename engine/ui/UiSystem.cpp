#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"

namespace rg {

void installUi(Engine& engine) {
    Input::reset();
    PointerRouter::reset();
    installInput(engine);
    engine.addSystem(FrameSystem::UiRouting, [] {
        for (Canvas* canvas : Canvas::rootCanvasesInDrawOrder()) canvas->refreshScreen();
        PointerRouter::process();
    });
}

}  // namespace rg
