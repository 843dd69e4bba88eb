#include "engine/core/GameObject.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "scenes/menu/LoadingScreen.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuWindows.h"

namespace rg {

// Covers the whole screen, top bar included, from the start of a mission until its scene takes
// over; it never hides itself in the menu.
GameObject& buildLoadingScreenWindow(const MenuBuild& menu) {
    GameObject& screen = buildLoadingScreen(menu.canvas);
    menu.navigator.missionLoadingScreen = screen;
    return screen;
}

}  // namespace rg
