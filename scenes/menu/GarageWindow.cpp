#include "engine/core/GameObject.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuThemes.h"
#include "scenes/menu/MenuWindows.h"

namespace rg {

// The vehicles for sale fill the body; the button below goes to the repairs.
GameObject& buildGarageWindow(const MenuBuild& menu) {
    MainMenuUINavigator& nav = menu.navigator;
    const WindowFrame frame = buildWindowFrame(menu, std::string(MainMenuUINavigator::kVehiclesMenuGarage),
                                               "Garage", WindowPlace::Left, 1);

    const ActionSlot repair = actionSlot(frame, 0);
    addMenuButton(frame.actions, "Repair", "REPAIR", repair.position, repair.size, menu.themes.secondary, nav,
                  [&nav] { nav.repairButtonPressed(); });

    nav.vehiclesMenuGarage = frame.window;
    return frame.window;
}

}  // namespace rg
