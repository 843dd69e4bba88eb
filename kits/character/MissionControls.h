// MissionControls: the touch controls of a mission, built onto the HUD's canvas — the stick for
// the left thumb, the aim pad under the right one, the fire and zoom buttons — with the
// PlayerInput that reads them (and the keyboard and mouse on desktop).
//
//   Controls/{Aim Pad, Stick/Base/Knob, ButtonZoom/Label, ButtonShoot/Label}
//
// "ButtonShoot" fires and "ButtonZoom" toggles the scope when tapped (other code finds them by
// these names). The aim pad covers the right half of the screen under the buttons; widgets added
// to the canvas later lie on top of it and take their own touches.
#pragma once

namespace rg {

class Button;
class CharacterMotor;
class DragPad;
class GameObject;
class PlayerInput;
class SniperRifle;
class VirtualStick;

struct MissionControls {
    GameObject* panel = nullptr;  // "Controls": hide it to take the controls away (a cut scene)
    VirtualStick* stick = nullptr;
    DragPad* aimPad = nullptr;
    Button* shoot = nullptr;
    Button* zoom = nullptr;
    PlayerInput* input = nullptr;  // on the panel
};

// Adds "Controls" under `canvas` (a UI object) driving `motor` and `rifle`.
MissionControls addMissionControls(GameObject& canvas, CharacterMotor& motor, SniperRifle& rifle);

}  // namespace rg
