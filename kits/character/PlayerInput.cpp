#include "kits/character/PlayerInput.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/DragPad.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/VirtualStick.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/SniperRifle.h"

namespace rg {

namespace {

bool anyKey(const EngineInput& input, Key a, Key b) {
    return input.getKey(a) || input.getKey(b);
}

// Whether a window point lies on an on-screen control that takes presses (a button, the stick):
// a click there is the control's, not the rifle's.
bool overControl(Engine& engine, glm::vec2 windowPoint) {
    for (GameObject* o = PointerRouter::raycast(engine, windowPoint); o; o = o->parent()) {
        for (std::size_t i = 0; i < o->componentCount(); ++i) {
            Component& c = o->component(i);
            if (dynamic_cast<PressHandler*>(&c) && c.isActiveAndEnabled()) return true;
        }
    }
    return false;
}

}  // namespace

PlayerInput::PlayerInput(CharacterMotor& motor, SniperRifle& rifle) : motor_(&motor), rifle_(&rifle) {}

void PlayerInput::setStick(VirtualStick* stick) {
    stick_ = stick;
}

void PlayerInput::setAimPad(DragPad* pad) {
    pad_ = pad;
}

glm::vec2 PlayerInput::keyboardMove() const {
    const EngineInput input = Input::of(gameObject().engine());
    glm::vec2 move(0.0f);
    if (anyKey(input, Key::W, Key::Up)) move.y += 1.0f;
    if (anyKey(input, Key::S, Key::Down)) move.y -= 1.0f;
    if (anyKey(input, Key::D, Key::Right)) move.x += 1.0f;
    if (anyKey(input, Key::A, Key::Left)) move.x -= 1.0f;
    return move;
}

void PlayerInput::update() {
    if (!motor_ || !rifle_) return;
    held_ = heldBack && heldBack();
    capture(!held_);
    if (held_) {
        // Drags made on a menu are dropped, not kept for when it closes.
        motor_->setMoveInput(glm::vec2(0.0f));
        if (pad_) pad_->takeDelta();
        return;
    }
    // Through the scope the same thumb travel moves the view as far across the screen as without.
    const float zoom = rifle_->scoped() ? std::max(rifle_->spec().zoom, 1.0f) : 1.0f;
    const float vertical = invertVertical ? -1.0f : 1.0f;
    motor_->setMoveInput(keyboardMove() + (stick_ ? stick_->value() : glm::vec2(0.0f)));
    if (pad_) {
        const glm::vec2 drag = pad_->takeDelta() * (padDegreesPerPixel * touchSensitivity / zoom);
        motor_->turnAim(drag.x, drag.y * vertical);
    }
    mouseControls(zoom);
}

void PlayerInput::mouseControls(float zoom) {
    const EngineInput input = Input::of(gameObject().engine());
    if (!input.hasMouse()) return;
    const glm::vec2 moved = input.mouseDelta() * (mouseDegreesPerPixel * mouseSensitivity / zoom);
    motor_->turnAim(moved.x, -moved.y * (invertVertical ? -1.0f : 1.0f));
    // Captured, a click has no pointer and is the rifle's; in the frame the capture begins the
    // pointer is still shown, and a click on an on-screen control is that control's.
    const glm::vec2 at = input.mousePosition();
    const bool forTheRifle = input.relativeMouseMode() || !overControl(gameObject().engine(), at);
    if (input.getMouseButtonDown(MouseButton::Left) && forTheRifle) rifle_->fire();
    if (input.getMouseButtonDown(MouseButton::Right) && forTheRifle) rifle_->toggleZoom();
}

void PlayerInput::capture(bool on) {
    if (on == captured_) return;
    captured_ = on;
    Input::of(gameObject().engine()).setRelativeMouseMode(on);
}

void PlayerInput::onDisable() {
    if (motor_) motor_->setMoveInput(glm::vec2(0.0f));
    capture(false);
}

std::string PlayerInput::describe() const {
    const glm::vec2 move = motor_ ? motor_->moveInput() : glm::vec2(0.0f);
    return fmt::format("move={:.2g},{:.2g} captured={} held={} sensitivity={:g},{:g} invert={}", move.x,
                       move.y, captured_, held_, mouseSensitivity, touchSensitivity, invertVertical);
}

}  // namespace rg
