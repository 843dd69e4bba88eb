#include "engine/core/GameObject.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuWindows.h"

namespace rg {

// The equipped vehicle's condition and the price of its repair fill the body.
GameObject& buildRepairWindow(const MenuBuild& menu) {
    const WindowFrame frame = buildWindowFrame(menu, std::string(MainMenuUINavigator::kVehiclesMenuRepair),
                                               "Repair", WindowPlace::Left, 0);
    menu.navigator.vehiclesMenuRepair = frame.window;
    return frame.window;
}

}  // namespace rg
