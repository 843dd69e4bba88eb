/*
 * Hands out the level-up gift inside one save batch, then hides its own window.
 */
#include "game/menu/shell/NewLevelWindow.h"

#include "engine/core/GameObject.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"

namespace rg {

void NewLevelWindow::okButtonPressed() {
    GlobalGameController& game = GlobalGameController::Instance(gameObject().engine());
    // Must stay a named local: a temporary would be destroyed before either gift is set.
    const GlobalDataHandler::SaveBatch oneSave(
        GlobalDataHandler::Instance(gameObject().engine()));  // both gifts at once
    game.setGold(kGiftGold);
    game.forceSetEnergy(GlobalGameController::kMaxEnergy);
    gameObject().setActive(false);
}

}  // namespace rg
