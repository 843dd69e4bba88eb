// MissionHud: the mission's canvas. From the bottom up:
//
//   Canvas (GamePlayUIManager)/
//     Scope           the view through the scope (the character kit's overlay)
//     Controls        the stick, the aim pad, "ButtonZoom" and "ButtonShoot" (the kit's controls)
//     HUD             Damage Flash, Train (the damage bar), Wave, Score/{Kills, Shots}, Pause, Ammo,
//                     Crosshair, Hit Marker, Head Shot, Objective/Text, Threat Arrows/Arrow 1..6,
//                     Shot Marker, Kill Pop, Hint/Text (hidden under the menus: HudCover)
//     Cut Scene       the letterbox and the mission's name while the cut scene plays
//     Pause Menu, Success Menu, Fail Menu, Rate Us, Message   (MissionMenus)
//
// The HUD keeps to the screen's edges: the train's bar and the wave at the top middle, the score
// at the top left, pause at the top right, the clip above the fire button; the middle is the
// player's view. Nothing overlaps on a 16:9 or a 20:9 screen.
#pragma once

namespace rg {

class GameManager;
class GameObject;
class HudCover;
struct MissionChoice;
struct PlayerRig;

struct MissionHud {
    GameObject& canvas;
    HudCover& cover;  // more covers (the kill cam) may be added
};

// Builds the canvas and hands the GameManager its panels and damage bar.
MissionHud buildMissionHud(const MissionChoice& mission, const PlayerRig& player, GameManager& game);

}  // namespace rg
