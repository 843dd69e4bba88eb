/*
 * Writes one fixed rotation to the menu camera from two places: a delayed routine begun in start,
 * and update, which asks the navigator for its current window's name. The rotation recorded in
 * start is only reported by describe, never restored.
 */
#include "game/menu/shell/MenuCameraFix.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "game/menu/shell/MainMenuUINavigator.h"

namespace rg {

void MenuCameraFix::start() {
    if (const GameObject* camera = cameraGO.get()) startingPos = camera->transform().eulerAngles();
    startRoutine(holdOnce());
}

Routine MenuCameraFix::holdOnce() {
    co_await seconds(kFirstHoldSeconds);
    hold();
}

void MenuCameraFix::update() {
    // With no navigator, only the delayed hold acts.
    const MainMenuUINavigator* navigator = MainMenuUINavigator::Instance(gameObject().engine());
    if (!navigator) return;
    const std::string& window = navigator->currentWindowName();
    if (window == MainMenuUINavigator::kMainMenu || window == MainMenuUINavigator::kStatusMenu) hold();
}

void MenuCameraFix::hold() {
    if (GameObject* camera = cameraGO.get()) camera->transform().setEulerAngles(kHeldAngles);
}

std::string MenuCameraFix::describe() const {
    return fmt::format("startedAt=({:g}, {:g}, {:g})", startingPos.x, startingPos.y, startingPos.z);
}

}  // namespace rg
