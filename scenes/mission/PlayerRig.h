// PlayerRig: the player's sniper on the wagon roofs — the character the mission's controls walk
// and aim, its rifle (the equipped one, with its upgrades), its health, and the camera that looks
// over its shoulder or through the scope.
//
//   Player (tagged "Player": CharacterMotor, SniperRifle, ShotEffects, DinoHealth, the reach of
//           action points), holding the rifle's own model (MissionRifle)
//   Player Camera (tagged "MainCamera": Camera, SniperCamera, AudioListener)
#pragma once

namespace rg {

class CharacterMotor;
class DinoHealth;
class GameObject;
class SniperRifle;
struct MissionLook;

struct PlayerRig {
    GameObject& player;
    CharacterMotor& motor;
    SniperRifle& rifle;
    DinoHealth& health;
    GameObject& camera;
    int scopeLevel;  // the equipped rifle's bought scope level: the scope view's look
};

PlayerRig buildPlayerRig(GameObject& train, const MissionLook& look);

}  // namespace rg
