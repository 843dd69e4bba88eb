#include "engine/core/GameObject.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuButtons.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuThemes.h"
#include "scenes/menu/MenuWindows.h"

namespace rg {

// The equipped rifle turns on the stand to the right; the body above the buttons is where its
// name and statistics are shown.
GameObject& buildStatusWindow(const MenuBuild& menu) {
    MainMenuUINavigator& nav = menu.navigator;
    const WindowFrame frame =
        buildWindowFrame(menu, std::string(MainMenuUINavigator::kStatusMenu), "Status", WindowPlace::Left, 2);

    const ActionSlot missions = actionSlot(frame, 0);
    addMenuButton(frame.actions, "Missions", "MISSIONS", missions.position, missions.size,
                  menu.themes.primary, nav, [&nav] { nav.missionsButtonPressed(); });
    const ActionSlot upgrades = actionSlot(frame, 1, 0, 2);
    addMenuButton(frame.actions, "Upgrades", "UPGRADES", upgrades.position, upgrades.size,
                  menu.themes.secondary, nav, [&nav] { nav.weaponUpgradesButtonPressed(); });
    const ActionSlot arsenal = actionSlot(frame, 1, 1, 2);
    addMenuButton(frame.actions, "Arsenal", "ARSENAL", arsenal.position, arsenal.size, menu.themes.secondary,
                  nav, [&nav] { nav.arsenalButtonPressed(); });

    nav.statusMenu = frame.window;
    return frame.window;
}

}  // namespace rg
