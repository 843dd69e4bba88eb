#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/PointerRouter.h"

namespace rg {

PhaseHookHandle installUi(Engine& engine) {
    Input::reset();
    PointerRouter::reset();
    return engine.addPhaseHook(FramePhase::Input, [&engine] {
        Input::beginFrame(engine.time().unscaledDeltaTime);
        PointerRouter::process();
    });
}

}  // namespace rg
