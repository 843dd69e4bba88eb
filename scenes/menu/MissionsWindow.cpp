#include "engine/core/GameObject.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuFrames.h"
#include "scenes/menu/MenuWindows.h"

namespace rg {

// The regions, their missions and the start control fill the body.
GameObject& buildMissionsWindow(const MenuBuild& menu) {
    const WindowFrame frame = buildWindowFrame(menu, std::string(MainMenuUINavigator::kMissionsMenu),
                                               "Missions", WindowPlace::Wide, 0);
    menu.navigator.missionsMenu = frame.window;
    return frame.window;
}

}  // namespace rg
