/*
 * Assembles the garage's vehicles window: a frame on the left, the statistics block in its body
 * and two buttons side by side that forward to the navigator. The finished window is also
 * registered with the navigator.
 */
#include "engine/core/GameObject.h"
#include "game/menu/garage/VehiclesMenu.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuThemes.h"
#include "scenes/menu/MenuWindows.h"
#include "scenes/menu/VehicleFeatureRows.h"

namespace rg {

// The equipped vehicle stands to the right; the body above the buttons shows its name, its
// health and its statistics.
GameObject& buildVehiclesWindow(const MenuBuild& menu) {
    // The button callbacks capture this reference and run long after this function returns, so the
    // navigator must outlive the window's buttons.
    MainMenuUINavigator& nav = menu.navigator;
    const WindowFrame frame = buildWindowFrame(menu, std::string(MainMenuUINavigator::kVehiclesMenu),
                                               "Vehicles", WindowPlace::Left, 1);
    frame.window.addComponent<VehiclesMenu>();
    // The block ends 8 + 72 + 4 * 64 = 336 below the body's top, which the frame has to leave room
    // for.
    addVehicleFeatures(frame.body, {.top = 8.0f, .nameHeight = 72.0f, .rowHeight = 64.0f, .health = true});

    const ActionSlot garage = actionSlot(frame, 0, 0, 2);
    addMenuButton(frame.actions, "Garage", "GARAGE", garage.position, garage.size, menu.themes.primary, nav,
                  [&nav] { nav.garageButtonPressed(); });
    const ActionSlot repair = actionSlot(frame, 0, 1, 2);
    addMenuButton(frame.actions, "Repair", "REPAIR", repair.position, repair.size, menu.themes.secondary, nav,
                  [&nav] { nav.repairButtonPressed(); });

    nav.vehiclesMenu = frame.window;
    return frame.window;
}

}  // namespace rg
