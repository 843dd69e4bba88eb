#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"

namespace rg {

PhaseHookHandle installUi(Engine& engine) {
    Input::reset();
    PointerRouter::reset();
    return engine.addPhaseHook(FramePhase::Input, [&engine] {
        Input::beginFrame(engine.time().unscaledDeltaTime);
        for (Canvas* canvas : Canvas::rootCanvasesInDrawOrder()) canvas->refreshScreen();
        PointerRouter::process();
    });
}

}  // namespace rg
