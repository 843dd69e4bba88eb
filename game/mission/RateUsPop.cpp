/*
 * Answers the rating request: both buttons hide the object, but only the rate button stores the
 * key and opens the store page.
 */
#include "game/mission/RateUsPop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "game/mission/GamePlayUIManager.h"
#include "game/control/StorePage.h"

namespace rg {

void RateUsPop::RateButtonPressed() {
    gameObject().setActive(false);
    Settings::of(gameObject().engine()).setInt(GamePlayUIManager::kRatedKey, 1);
    openStorePage();
}

void RateUsPop::CancelButtonPressed() {
    gameObject().setActive(false);
}

// Tests that the key exists, not its value.
std::string RateUsPop::describe() const {
    return std::string("rated=") +
           (Settings::of(gameObject().engine()).hasKey(GamePlayUIManager::kRatedKey) ? "true" : "false");
}

}  // namespace rg
