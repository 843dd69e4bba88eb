#include "engine/core/GameObject.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuThemes.h"
#include "scenes/menu/MenuWindows.h"

namespace rg {

// The rifles for sale fill the body; the button below takes the equipped one to its upgrades.
GameObject& buildArsenalWindow(const MenuBuild& menu) {
    MainMenuUINavigator& nav = menu.navigator;
    const WindowFrame frame = buildWindowFrame(menu, std::string(MainMenuUINavigator::kArsenalMenu),
                                               "Arsenal", WindowPlace::Left, 1);

    const ActionSlot upgrades = actionSlot(frame, 0);
    addMenuButton(frame.actions, "Upgrades", "UPGRADES", upgrades.position, upgrades.size,
                  menu.themes.secondary, nav, [&nav] { nav.weaponUpgradesButtonPressed(); });

    nav.arsenalMenu = frame.window;
    return frame.window;
}

}  // namespace rg
