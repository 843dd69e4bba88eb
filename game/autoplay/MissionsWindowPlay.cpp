#include "game/autoplay/MissionsWindowPlay.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/autoplay/AutoplayHands.h"
#include "game/control/GlobalGameController.h"
#include "game/menu/missions/EnergyConsumedUI.h"
#include "game/menu/missions/MissionsMenuUI.h"

namespace rg {

namespace {

std::int32_t energyCost() {
    const GlobalGameController& game = GlobalGameController::Instance();
    return game.selectedLevel ? game.selectedLevel->energyRequired : 0;
}

bool energyEnough() {
    return GlobalGameController::Instance().getCurrentEnergy() >= energyCost();
}

}  // namespace

ScreenProgress MissionsWindowPlay::progress() const {
    if (waitingForEnergy_) return {kWaitingForEnergy, GlobalGameController::Instance().getCurrentEnergy()};
    return {"Missions Menu", 0};
}

double MissionsWindowPlay::patience(std::string_view where) const {
    return waits(where) ? kEnergyPatience : kWindowPatience;
}

void MissionsWindowPlay::step(AutoplayTurn& turn, GameObject& window) {
    const GlobalGameController& game = GlobalGameController::Instance();
    if (waitingForEnergy_) {
        if (!energyEnough()) return;
        waitingForEnergy_ = false;
        turn.decide("energy is back to {}; starting again", game.getCurrentEnergy());
    }
    if (startTapped_) return;
    const MissionsMenuUI* missions = window.getComponent<MissionsMenuUI>();
    Button* start = missions ? missions->startButton.get() : nullptr;
    if (turn.hands.tap(start ? &start->gameObject() : nullptr, turn.now) != TapResult::Tapped) return;
    startTapped_ = true;
    turn.decide("start mission {} \"{}\" (energy {}, it takes {}; money {})", game.getSelectedLevel(),
                game.selectedLevel ? game.selectedLevel->levelName : std::string("no record"),
                game.getCurrentEnergy(), energyCost(), game.getMoney());
}

void MissionsWindowPlay::onRequirements(AutoplayTurn& turn, GameObject& popup) {
    if (turn.hands.tapChild(&popup, "Start", turn.now) == TapResult::Tapped)
        turn.decide("start all the same: the rifle falls short of what the mission asks");
}

void MissionsWindowPlay::onEnergyPrompt(AutoplayTurn& turn, GameObject& popup) {
    const GlobalGameController& game = GlobalGameController::Instance();
    startTapped_ = false;
    if (energyEnough()) {
        if (turn.hands.tapChild(&popup, "Close", turn.now) == TapResult::Tapped)
            turn.decide("energy {} is enough now; close the prompt", game.getCurrentEnergy());
        return;
    }
    const EnergyConsumedUI* prompt = popup.getComponent<EnergyConsumedUI>();
    Button* refill = prompt ? prompt->refillButton.get() : nullptr;
    if (refill && refill->interactable() && game.getGold() >= EnergyConsumedUI::kRefillGold) {
        if (turn.hands.tap(&refill->gameObject(), turn.now) == TapResult::Tapped)
            turn.decide("refill energy for {} gold (gold {})", EnergyConsumedUI::kRefillGold, game.getGold());
        return;
    }
    if (turn.hands.tapChild(&popup, "Close", turn.now) != TapResult::Tapped) return;
    waitingForEnergy_ = true;
    turn.decide("gold {} will not buy a refill; wait for energy ({} of {})", game.getGold(),
                game.getCurrentEnergy(), energyCost());
}

void MissionsWindowPlay::retry() {
    startTapped_ = false;
}

std::string MissionsWindowPlay::describe() const {
    const GlobalGameController& game = GlobalGameController::Instance();
    return fmt::format("start={} energy={}/{} gold={} waiting={}", startTapped_ ? "tapped" : "not yet",
                       game.getCurrentEnergy(), energyCost(), game.getGold(), waitingForEnergy_);
}

}  // namespace rg
