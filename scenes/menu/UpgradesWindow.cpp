#include "engine/core/GameObject.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuWindows.h"

namespace rg {

// The six upgrade types of the equipped rifle and their prices fill the body.
GameObject& buildUpgradesWindow(const MenuBuild& menu) {
    const WindowFrame frame = buildWindowFrame(menu, std::string(MainMenuUINavigator::kStatusUpgrades),
                                               "Upgrades", WindowPlace::Left, 0);
    menu.navigator.statusUpgrades = frame.window;
    return frame.window;
}

}  // namespace rg
