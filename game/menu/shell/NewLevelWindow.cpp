/*
 * Gives out the gift through the game controller first, then deactivates its own object to close
 * the window.
 */
#include "game/menu/shell/NewLevelWindow.h"

#include "engine/core/GameObject.h"
#include "game/control/GlobalGameController.h"

namespace rg {

void NewLevelWindow::okButtonPressed() {
    GlobalGameController& game = GlobalGameController::Instance();
    game.setGold(kGiftGold);
    game.forceSetEnergy(GlobalGameController::kMaxEnergy);
    gameObject().setActive(false);
}

}  // namespace rg
