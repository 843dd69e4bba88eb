/*
 * Picks a mission in the missions window, starts it and deals with the pop-ups that may follow. A
 * step first sits out any wait for energy, then settles which mission is selected, then taps the
 * start control and notes the mission's key and the experience at that moment. After that tap,
 * steps do nothing until retry() or the energy prompt clears the flag. The noted key and
 * experience are read on the next choice, which is how a win is recognised.
 */
#include "game/autoplay/MissionsWindowPlay.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/autoplay/AutoplayHands.h"
#include "game/autoplay/SpendingPlan.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/menu/missions/EnergyConsumedUI.h"
#include "game/menu/missions/MissionsMenuUI.h"
#include "game/menu/missions/missionMenuRegionUI.h"

namespace rg {

namespace {

std::int32_t energyCost() {
    const GlobalGameController& game = GlobalGameController::Instance();
    // With no level record selected the cost is 0, so energyEnough() does not hold up the start.
    return game.selectedLevel ? game.selectedLevel->energyRequired : 0;
}

bool energyEnough() {
    return GlobalGameController::Instance().getCurrentEnergy() >= energyCost();
}

}  // namespace

ScreenProgress MissionsWindowPlay::progress() const {
    // Reporting the energy itself makes each point gained count as headway, so the wait is timed
    // per point and not as a whole.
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
    // False means another type's button still has to take effect; the start is left to a later
    // step so that the wrong mission is not begun.
    if (!choose(turn, window)) return;
    const MissionsMenuUI* missions = window.getComponent<MissionsMenuUI>();
    Button* start = missions ? missions->startButton.get() : nullptr;
    if (turn.hands.tap(start ? &start->gameObject() : nullptr, turn.now) != TapResult::Tapped) return;
    startTapped_ = true;
    // Noted only after the tap has landed. choose() compares the experience with this figure on
    // the next visit: 500 now and 620 then reads as a win, 500 again does not.
    startedKey_ = game.getSelectedLevel();
    xpAtStart_ = game.currentXp;
    turn.decide("start mission {} \"{}\" (energy {}, it takes {}; money {})", game.getSelectedLevel(),
                game.selectedLevel ? game.selectedLevel->levelName : std::string("no record"),
                game.getCurrentEnergy(), energyCost(), game.getMoney());
}

std::string MissionsWindowPlay::wantedMission(std::int32_t region) const {
    const GlobalGameController& game = GlobalGameController::Instance();
    const GlobalDataHandler& data = GlobalDataHandler::Instance();
    const WeaponStats stats =
        game.equippedWeaponState ? game.equippedWeaponState->currentWeaponStats : WeaponStats();
    for (std::string_view type : missionMenuRegionUI::kTypes) {
        if (type == MissionsMenuUI::kMissionType || data.getTotalNumberOfPlistLevels(type, region) <= 0 ||
            data.getMissionTypeLockStatus(region, type))
            continue;
        // Keys read region, type, number: the third boss mission of region 2 would be "2-boss-3"
        // if the type's text is "boss". won_ holds the same form, so a type comes up again once
        // its number has moved on.
        const std::string key = fmt::format("{}-{}-{}", region, type, data.getMissionTypeNumber(region, type));
        if (std::find(won_.begin(), won_.end(), key) != won_.end()) continue;
        const std::shared_ptr<const LevelModel> level = data.getLevelForKey(key);
        // The first type that passes wins, so the order of kTypes is the order of preference.
        if (level && meetsRequirements(stats, level->myStats)) return key;
    }
    return {};
}

bool MissionsWindowPlay::choose(AutoplayTurn& turn, GameObject& window) {
    const GlobalGameController& game = GlobalGameController::Instance();
    // The outcome has to be read before wantedMission() runs, or a mission just won would be
    // picked again. The key is cleared either way, so each start is judged once; a start stopped
    // by the energy prompt shows no gain and is not taken for a win.
    if (!startedKey_.empty()) {
        if (game.currentXp > xpAtStart_ && startedKey_.find("-standard-") == std::string::npos)
            won_.push_back(startedKey_);
        startedKey_.clear();
    }
    const MissionsMenuUI* missions = window.getComponent<MissionsMenuUI>();
    const missionMenuRegionUI* types = missions ? missions->regionTypes.get() : nullptr;
    // Without the row of type buttons nothing can be changed, so whatever is selected is accepted.
    if (!types) return true;
    const std::string wanted = wantedMission(missions->regionNumber);
    const std::string& selected = game.getSelectedLevel();
    const bool standard = selected.find("-standard-") != std::string::npos;
    // For the standard missions any standard key will do; for another type the key must match
    // exactly.
    if (wanted.empty() ? standard : selected == wanted) return true;
    const std::string_view type =
        wanted.empty() ? std::string_view(MissionsMenuUI::kMissionType) : std::string_view(wanted).substr(wanted.find('-') + 1);
    for (std::size_t i = 0; i < missionMenuRegionUI::kTypes.size(); ++i) {
        if (!type.starts_with(missionMenuRegionUI::kTypes[i])) continue;
        // buttons runs parallel to kTypes, so the two must keep the same order.
        if (turn.hands.tap(types->buttons[i].get(), turn.now) == TapResult::Tapped) {
            if (wanted.empty()) {
                turn.decide("tap Standard: back to the standard missions");
            } else {
                turn.decide("tap {} for mission {}: its type is open and the rifle meets what it asks",
                            missionMenuRegionUI::kTypes[i], wanted);
            }
        }
    }
    // Returns false even after a tap: the selection is checked again on the next step before
    // anything is started.
    return false;
}

// Answers the pop-up by going ahead. choose() checks the rifle only for the other types, so a
// standard mission can be started with a rifle that falls short.
void MissionsWindowPlay::onRequirements(AutoplayTurn& turn, GameObject& popup) {
    if (turn.hands.tapChild(&popup, "Start", turn.now) == TapResult::Tapped)
        turn.decide("start all the same: the rifle falls short of what the mission asks");
}

void MissionsWindowPlay::onEnergyPrompt(AutoplayTurn& turn, GameObject& popup) {
    const GlobalGameController& game = GlobalGameController::Instance();
    // The start did not go through, so the flag is cleared and step() can tap again once the
    // prompt is gone, whether by refill, by waiting or because the energy is already enough.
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
    // Set only once the prompt is really closed; from then on step() holds back until the energy
    // covers the cost.
    waitingForEnergy_ = true;
    turn.decide("gold {} will not buy a refill; wait for energy ({} of {})", game.getGold(),
                game.getCurrentEnergy(), energyCost());
}

void MissionsWindowPlay::retry() {
    // Only the tap is forgotten. The started key, the experience and the list of wins stay, since
    // the next choice needs them to judge the last mission.
    startTapped_ = false;
}

std::string MissionsWindowPlay::describe() const {
    const GlobalGameController& game = GlobalGameController::Instance();
    return fmt::format("start={} energy={}/{} gold={} waiting={}", startTapped_ ? "tapped" : "not yet",
                       game.getCurrentEnergy(), energyCost(), game.getGold(), waitingForEnergy_);
}

}  // namespace rg
