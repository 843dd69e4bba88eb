/*
 * Turns one showcase model about the vertical axis. awake picks the transform that turns, start
 * gives it the standard pose if it sits in a carousel, and update then adds either the model's own
 * slow turn or the finger's. The navigator's current window and the UpgradeShowcase on the rifle
 * stand decide which of these is allowed.
 */
#include "game/menu/arsenal/ShowCaseWeaponHandler.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/menu/arsenal/UpgradeShowcase.h"
#include "game/menu/shell/MainMenuUINavigator.h"

namespace rg {

void ShowCaseWeaponHandler::awake() {
    if (theType == ThisType::VEHICLE) {
        transformToRotate = transform();
        return;
    }
    if (GameObject* turning = gameObject().find(kTurningPart)) {
        transformToRotate = turning->transform();
    } else {
        log::warn("{}: a showcase rifle without its \"{}\" part stays still", gameObject().path(),
                  kTurningPart);
    }
}

void ShowCaseWeaponHandler::start() {
    const GameObject* holder = gameObject().parent();
    const bool weapon = theType == ThisType::WEAPON;
    standardRotation = weapon ? kWeaponPose : kVehiclePose;
    // Only a model directly under a carousel's holder is posed; elsewhere it keeps the rotation it
    // has, though standardRotation is recorded all the same.
    if (holder && holder->name() == (weapon ? kWeaponHolder : kVehicleHolder)) {
        if (Transform* turning = transformToRotate.get()) turning->setLocalEulerAngles(standardRotation);
    }
}

void ShowCaseWeaponHandler::update() {
    Transform* turning = transformToRotate.get();
    if (!turning) return;
    const MainMenuUINavigator* navigator = MainMenuUINavigator::Instance();
    const int fingers = Input::touchCount();
    // At 6 degrees a second a full turn takes a minute. Any finger on the screen pauses it, even
    // one that does not move.
    if (fingers == 0 && mayTurnByItself(navigator))
        turning->rotate({0.0f, rotationSpeed * Time::of(gameObject().engine()).deltaTime(), 0.0f});

    // The finger needs an open window other than the upgrades one, and must be the only finger.
    if (!navigator || !navigator->currentActiveWindow ||
        navigator->currentWindowName() == MainMenuUINavigator::kStatusUpgrades || fingers != 1) {
        return;
    }
    const Touch& touch = Input::touches().front();
    if (touch.phase != TouchPhase::Moved) return;
    // The minus turns the model against the swipe: 10 pixels to the right in a 0.02 s frame give
    // -(10 * 30 * 0.02) = -6 degrees.
    turning->rotate({0.0f,
                     -(touch.deltaPosition.x * fingerRotSpeed * Time::of(gameObject().engine()).deltaTime()),
                     0.0f});
}

bool ShowCaseWeaponHandler::mayTurnByItself(const MainMenuUINavigator* navigator) const {
    // The showcase sits on the stand's holder; asking there costs no search of the scene.
    const GameObject* rifles = navigator ? navigator->statusWeapons.get() : nullptr;
    const UpgradeShowcase* showcase = rifles ? rifles->getComponent<UpgradeShowcase>() : nullptr;
    // Without a navigator, a rifle stand or a showcase on it, nothing holds the model still, so it
    // turns.
    return !showcase || showcase->canRotateWeapon;
}

std::string ShowCaseWeaponHandler::describe() const {
    const Transform* turning = transformToRotate.get();
    return fmt::format("type={} yaw={:.1f}", theType == ThisType::WEAPON ? "WEAPON" : "VEHICLE",
                       turning ? turning->localEulerAngles().y : 0.0f);
}

}  // namespace rg
