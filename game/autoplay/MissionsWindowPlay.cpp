#include "game/autoplay/MissionsWindowPlay.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/autoplay/AutoplayHands.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/menu/shell/MainMenuUINavigator.h"

namespace rg {

namespace {

// The price on the energy prompt's refill button.
constexpr std::int32_t kRefillGold = 15;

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
    if (!AutoplayHands::findActive(&window, "Start Button")) {
        startWithoutAStartControl(turn);
        return;
    }
    if (turn.hands.tapChild(&window, "Start Button", turn.now) != TapResult::Tapped) return;
    startTapped_ = true;
    turn.decide("start mission {} \"{}\" (energy {}, it takes {})", game.getSelectedLevel(),
                game.selectedLevel ? game.selectedLevel->levelName : std::string("no record"),
                game.getCurrentEnergy(), energyCost());
}

// A missions window that has no start control yet: the mission is started as that control will
// start it, with the region's furthest unlocked standard mission selected and handed to the
// navigator's mission start.
void MissionsWindowPlay::startWithoutAStartControl(AutoplayTurn& turn) {
    MainMenuUINavigator* nav = MainMenuUINavigator::Instance();
    if (!nav || !turn.hands.resting(turn.now)) return;
    GlobalGameController& game = GlobalGameController::Instance();
    const std::int32_t reached = GlobalDataHandler::Instance().getMissionTypeNumber(1, "standard");
    game.setThisLevel("1-standard-" + std::to_string(reached));
    startTapped_ = true;
    turn.hands.pause(turn.now, AutoplayHands::kTapPause);
    turn.decide("the missions window has no start control: start mission {} as it would", game.getSelectedLevel());
    nav->startButtonPressedFromRecPop();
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
    const GameObject* refill = AutoplayHands::findActive(&popup, "Refill");
    const Button* button = refill ? refill->getComponent<Button>() : nullptr;
    if (button && button->interactable() && game.getGold() >= kRefillGold) {
        if (turn.hands.tapChild(&popup, "Refill", turn.now) == TapResult::Tapped)
            turn.decide("refill energy for {} gold (gold {})", kRefillGold, game.getGold());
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
