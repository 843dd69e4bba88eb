// MissionStart: every start of a mission from the menu comes through here.
#pragma once

#include <string_view>

namespace rg {

class MainMenuUINavigator;

// Starts the selected mission in `scene`, or, when `scene` is empty, in the scene its level key
// names (loadCurrentlySelectedLevel). Nothing is spent and the player stays where they are when
// the mission has no record, when that scene does not exist (logged, and the menu's message
// pop-up says so) or when energy is short (the energy prompt opens). Otherwise its energy is spent
// once (GlobalGameController::spendMissionEnergy), the start jingle plays, the top bar goes and the
// loading screen becomes the menu's window; the scene is loaded
// MainMenuUINavigator::kLoadingScreenSeconds of real time later, so the loading screen is read,
// and stays on the screen while the mission builds. False when the mission did not start.
bool startSelectedMission(MainMenuUINavigator& menu, std::string_view scene);

}  // namespace rg
