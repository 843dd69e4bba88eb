/*
 * Adapts the end menu to a pause: "next" toggles the pause menu through the GamePlayUIManager, and
 * the reward button leads to the store page.
 */
#include "game/mission/MissionPauseMenu.h"

#include "engine/core/GameObject.h"
#include "game/mission/GameManager.h"
#include "game/mission/GamePlayUIManager.h"
#include "game/control/StorePage.h"

namespace rg {

// The base Init is not called, so heading and figures stay untouched.
void MissionPauseMenu::Init(bool /*isSuccess*/) {
    if (doubleRewardButton) doubleRewardButton->setActive(false);
}

void MissionPauseMenu::BtnNextPressed() {
    if (GamePlayUIManager* ui = GamePlayUIManager::instance(gameObject().engine()))
        ui->TogglePauseMenuPressed();
}

void MissionPauseMenu::DoubleRewardPressed() {
    openStorePage();
}

std::string MissionPauseMenu::describe() const {
    const GameManager* game = GameManager::instance(gameObject().engine());
    return std::string("paused=") + (game && game->isPaused ? "true" : "false");
}

}  // namespace rg
