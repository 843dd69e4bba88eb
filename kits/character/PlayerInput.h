// PlayerInput: the mission's controls driving the player. The virtual stick and WASD (or the
// arrows) walk; the aim pad's drags and the mouse's motion turn the aim, slower through the scope
// by its zoom, each scaled by the player's sensitivity; the left mouse button fires and the right
// one zooms. "ButtonShoot" and "ButtonZoom" are wired by addMissionControls.
//
// While the view has the aim the mouse is captured (Input::setRelativeMouseMode): the pointer is
// hidden, nothing stops the turn at the window's edge, and a click is the rifle's. It is released
// whenever heldBack says a menu or a message is up, and while the controls are inactive (the cut
// scene); then no walking, aiming, firing or zooming reaches the character, and the player stands.
#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class CharacterMotor;
class DragPad;
class SniperRifle;
class VirtualStick;

class PlayerInput : public Component {
  public:
    PlayerInput(CharacterMotor& motor, SniperRifle& rifle);

    float padDegreesPerPixel = 0.12f;    // aim turned per reference pixel dragged, unscoped
    float mouseDegreesPerPixel = 0.15f;  // per window pixel the mouse moves, unscoped
    // The player's options: multipliers of the two rates above (1 as they are), and whether
    // moving up looks down.
    float mouseSensitivity = 1.0f;
    float touchSensitivity = 1.0f;
    bool invertVertical = false;
    // True while something stands over the play (a menu, a message, an advert); empty: never.
    std::function<bool()> heldBack;
    // Whether the mouse is captured for aiming now.
    bool capturesMouse() const { return captured_; }

    void setStick(VirtualStick* stick);
    void setAimPad(DragPad* pad);

    void update() override;
    void onDisable() override;
    // `move=0,1 captured=true held=false sensitivity=1,1 invert=false`
    std::string describe() const override;

  private:
    glm::vec2 keyboardMove() const;
    void mouseControls(float zoom);

    Ref<CharacterMotor> motor_;
    Ref<SniperRifle> rifle_;
    Ref<VirtualStick> stick_;
    Ref<DragPad> pad_;
    void capture(bool on);

    bool captured_ = false;
    bool held_ = false;
};

}  // namespace rg
