// MissionMenus: the mission's interface over the play — the message box, the pause menu, the
// success and failure menus and the request to rate the game — in the game's look, each a dimmed
// screen that takes every touch with its panel in the middle, hidden until shown.
//
//   Message/{Blocker, Panel/{Heading, Content, OK, Cancel}}            MessageUI
//   Pause Menu/{Blocker, Panel/{Title, Resume, Replay, Arsenal, Missions, Rate Us}}
//   Success Menu, Fail Menu/{Blocker, Panel/{Heading, Mission, Figures/{Kills, Shots, Damage,
//       Reward}/{Label, Value}, Continue, Replay, Arsenal, Missions, Double Reward}}   MissionMenu
//   Rate Us/{Blocker, Panel/{Title, Text, Rate, Later}}                RateUsPop
//
// The panels are no taller than a 20:9 screen leaves (966 reference pixels) and every control is
// at least 120 x 120.
#pragma once

#include <string>

namespace rg {

class GameObject;
class GamePlayUIManager;

// Builds the four under `canvas` and gives them to `ui`. `missionName` heads the end menus.
void buildMissionMenus(GameObject& canvas, GamePlayUIManager& ui, const std::string& missionName);

}  // namespace rg
