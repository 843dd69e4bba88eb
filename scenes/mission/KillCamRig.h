// KillCamRig: the kill cam's pieces — its camera and the bullet it follows, in the world, and its
// caption over the view on the mission's canvas — handed to a KillCam that the GameManager asks.
//
//   Kill Cam (KillCam)/
//     Camera   (Camera, AudioListener; tagged "MainCamera" only while it plays)
//     Bullet   a brass round with a bright tracer
//   Canvas/Kill Cam   the caption "KILL CAM" and "Tap to skip", over a blocker that takes the tap
#pragma once

namespace rg {

class GameManager;
class GameObject;
class HudCover;
class KillCam;
struct MissionLook;
struct PlayerRig;

KillCam& buildKillCam(const MissionLook& look, const PlayerRig& player, GameObject& canvas, HudCover& cover,
                      GameManager& game);

}  // namespace rg
