/*
 * Keeps the energy prompt in step with the player's energy and offers two refills. Opening it
 * writes the mission's cost and runs one update at once; from then on update polls the energy,
 * shows or hides the countdown and switches the two refill controls. The handlers test for full
 * energy again before they act and change gold and energy only through the game controller, so the
 * next update picks up the result from there.
 */
#include "game/menu/missions/EnergyConsumedUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalEnergyHandler.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/data/Utilities.h"
#include "game/menu/shell/InfoPopUp.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/SelectedButtonManager.h"

namespace rg {

namespace {

// Both helpers write only on a change, since update calls them over and over; an unset label or
// button is passed over.
void setLabel(Text* label, const std::string& text) {
    if (label && label->text() != text) label->setText(text);
}

void setInteractable(const Ref<Button>& button, bool on) {
    if (Button* b = button.get(); b && b->interactable() != on) b->setInteractable(on);
}

}  // namespace

// The controller's working copy is the saved value (every change is written through at once).
bool EnergyConsumedUI::energyFull() const {
    return GlobalGameController::Instance(gameObject().engine()).getCurrentEnergy() >=
           GlobalGameController::kMaxEnergy;
}

std::int32_t EnergyConsumedUI::videoEnergy() const {
    // With no mission, or one that costs nothing, a video still pays one point: a cost of 4 pays
    // 4, a cost of 0 pays 1.
    const auto& mission = GlobalGameController::Instance(gameObject().engine()).selectedLevel;
    return std::max(mission ? mission->energyRequired : 0, 1);
}

void EnergyConsumedUI::onEnable() {
    const auto& mission = GlobalGameController::Instance(gameObject().engine()).selectedLevel;
    setLabel(energyRequired.get(), mission ? std::to_string(mission->energyRequired) : std::string("-"));
    update();
}

void EnergyConsumedUI::onDisable() {
    if (SelectedButtonManager* keeper = SelectedButtonManager::Instance(gameObject().engine()))
        keeper->ManualUpdate();
}

void EnergyConsumedUI::update() {
    const bool full = energyFull();
    if (Text* countdown = timer.get()) {
        // Shown again as soon as energy drops below full, say after a mission was started.
        if (countdown->gameObject().activeSelf() == full) countdown->gameObject().setActive(!full);
        const GlobalEnergyHandler& energy = GlobalEnergyHandler::Instance(gameObject().engine());
        // With a fill rate of 60 and the timer at 18, 42 seconds are left, shown as 00:42. The
        // lower bound keeps a timer that has run past the rate from giving a negative time.
        const float left =
            full ? 0.0f : std::max(energy.energyBarFillRate - energy.currentEnergyTimerValue, 0.0f);
        setLabel(countdown, Utilities::FloatToTime(left, kCountdownFormat));
    }
    setInteractable(refillButton, !full);
    setInteractable(videoButton, !full);
}

void EnergyConsumedUI::backButtonPressed() {
    gameObject().setActive(false);
}

void EnergyConsumedUI::buyEnergyPressed() {
    if (energyFull()) return;
    GlobalGameController& game = GlobalGameController::Instance(gameObject().engine());
    if (!game.isEnoughGold(kRefillGold)) {
        if (MainMenuUINavigator* nav = MainMenuUINavigator::Instance(gameObject().engine())) {
            if (InfoPopUp* info = nav->infoPop.get())
                info->initWithMessage("BUY GOLD", "You do not have enough gold for this transaction", {});
        }
        return;
    }
    // The batch lives to the end of this method, so it spans both changes below; it must be made
    // before the first of them.
    const GlobalDataHandler::SaveBatch oneSave(
        GlobalDataHandler::Instance(gameObject().engine()));  // the gold and the energy
    // The price goes in as a negative change, not as a new total.
    game.setGold(-kRefillGold);
    game.forceSetEnergy(GlobalGameController::kMaxEnergy);
}

void EnergyConsumedUI::watchVideoButtonPressed() {
    if (energyFull()) return;
    MainMenuUINavigator* nav = MainMenuUINavigator::Instance(gameObject().engine());
    // The points are added only when the navigator reports true; otherwise the energy stays as it
    // is.
    if (nav && nav->playRewardedVideo())
        GlobalGameController::Instance(gameObject().engine()).changeEnergy(videoEnergy());
}

std::string EnergyConsumedUI::describe() const {
    const Text* countdown = timer.get();
    const Button* refill = refillButton.get();
    return fmt::format("timer=\"{}\" shown={} refill={}", countdown ? countdown->text() : std::string(),
                       countdown && countdown->gameObject().activeSelf(), refill && refill->interactable());
}

}  // namespace rg
