// PlayerInput: the mission's controls driving the player. The virtual stick and WASD (or the
// arrows) walk; the aim pad's drags and the mouse's moves turn the aim, slower through the scope
// by its zoom; the left mouse button fires and the right one zooms, outside the on-screen
// controls. "ButtonShoot" and "ButtonZoom" are wired by addMissionControls. While it is inactive
// (the controls hidden in a cut scene) the player stands.
#pragma once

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

    void setStick(VirtualStick* stick);
    void setAimPad(DragPad* pad);

    void update() override;
    void onDisable() override;
    // `move=0,1 mouse=false`
    std::string describe() const override;

  private:
    glm::vec2 keyboardMove() const;
    void mouseControls(float zoom);

    Ref<CharacterMotor> motor_;
    Ref<SniperRifle> rifle_;
    Ref<VirtualStick> stick_;
    Ref<DragPad> pad_;
    glm::vec2 lastMouse_{0.0f};
    bool mouseSeen_ = false;
};

}  // namespace rg
