/*
 * Decides which models stand behind the menu windows and keeps their angle from one window to the
 * next. awake subscribes to the navigator's window changes; follow sends each one to cameForwardTo
 * or cameBack, which switch the holders, choose the equipped models and set keptTurn. update then
 * copies the followed model's angle into one of two shared angles, one for rifles and one for
 * vehicles, and keepTurnOf puts that angle on the next model. The followed objects, the angles and
 * keptTurn all live in the navigator.
 */
#include "game/menu/arsenal/ShowcaseStand.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/menu/arsenal/GunVisualUpgrader.h"
#include "game/menu/arsenal/ShowcaseCarousel.h"
#include "game/menu/arsenal/UpgradeShowcase.h"
#include "game/menu/shell/ShowcaseTurn.h"
#include "game/menu/shell/WindowShown.h"

namespace rg {

namespace {

using Nav = MainMenuUINavigator;
using KeptTurn = MainMenuUINavigator::KeptTurn;

// The windows behind which the equipped rifle or vehicle may stand.
constexpr std::array<std::string_view, 4> kShowcaseWindows = {Nav::kStatusMenu, Nav::kArsenalMenu,
                                                              Nav::kVehiclesMenu, Nav::kVehiclesMenuGarage};

bool isShowcaseWindow(std::string_view name) {
    return std::find(kShowcaseWindows.begin(), kShowcaseWindows.end(), name) != kShowcaseWindows.end();
}

// Copies the angle about the vertical axis of `object`'s local rotation, degrees, into `yaw`;
// with no object the angle kept so far stays.
void keepYaw(const Ref<GameObject>& object, float& yaw) {
    if (const GameObject* o = object.get()) yaw = o->transform().localEulerAngles().y;
}

std::string_view nameOf(KeptTurn turn) {
    switch (turn) {
        case KeptTurn::Status:
            return "status";
        case KeptTurn::Arsenal:
            return "arsenal";
        case KeptTurn::Garage:
            return "garage";
        case KeptTurn::VehicleMenu:
            return "vehicles";
        case KeptTurn::None:
            break;
    }
    return "none";
}

}  // namespace

void ShowcaseStand::awake() {
    MainMenuUINavigator* nav = MainMenuUINavigator::Instance(gameObject().engine());
    if (!nav) {
        log::warn("{}: no menu navigator in this scene; the stand stays as it is", gameObject().path());
        return;
    }
    // Set before subscribing, because the methods that follow reaches use nav_ without checking
    // it.
    nav_ = nav;
    // Added at most once, and on the rifle holder itself, which is where ShowCaseWeaponHandler
    // looks for it.
    if (GameObject* rifles = nav->statusWeapons.get(); rifles && !rifles->getComponent<UpgradeShowcase>())
        rifles->addComponent<UpgradeShowcase>();
    nav->windowShown.add([this](const WindowShown& shown) { follow(shown); }, this);
}

void ShowcaseStand::start() {
    const MainMenuUINavigator* nav = nav_.get();
    if (!nav) return;
    // A missions menu already open at the start gets the rifle holder and background here, without
    // waiting for a window change.
    if (const GameObject* missions = nav->missionsMenu.get(); missions && missions->activeInHierarchy()) {
        setActive(nav->statusWeapons, true);
        setActive(nav->statusBackground, true);
    }
}

void ShowcaseStand::update() {
    MainMenuUINavigator* nav = nav_.get();
    if (!nav) return;
    // Reading the angle from the model each frame catches every turn, by itself or by finger.
    // Status and Arsenal share the rifle angle, VehicleMenu and Garage the vehicle angle, so a
    // rifle left at 40 degrees in one can be shown at 40 in the other.
    switch (nav->keptTurn) {
        case KeptTurn::Status:
            keepYaw(nav->_activeWStatus, nav->globalYRotWeapon);
            break;
        case KeptTurn::VehicleMenu:
            keepYaw(nav->_activeVehicle, nav->globalYrotVehicle);
            break;
        case KeptTurn::Arsenal:
            keepYaw(nav->_activeWArsenal, nav->globalYRotWeapon);
            break;
        case KeptTurn::Garage:
            keepYaw(nav->_activeVGarage, nav->globalYrotVehicle);
            break;
        case KeptTurn::None:
            break;
    }
}

void ShowcaseStand::follow(const WindowShown& shown) {
    if (shown.step == WindowStep::Back) {
        cameBack(shown.window, shown.left);
    } else {
        cameForwardTo(shown.window);
    }
    // Told last, once the holders and models have been switched for this window.
    if (UpgradeShowcase* showcase = UpgradeShowcase::Instance(gameObject().engine()))
        showcase->followWindow(shown);
}

void ShowcaseStand::cameForwardTo(std::string_view window) {
    MainMenuUINavigator& nav = *nav_;
    if (window == Nav::kStatusMenu) {
        // No kept angle is applied on the way forward: the equipped rifle stands as it is, and
        // update takes its angle over as the kept one.
        nav.keptTurn = KeptTurn::Status;
        showEquippedWeapon(true);
    } else if (window == Nav::kArsenalMenu) {
        showArsenalRifles();
    } else if (window == Nav::kStatusUpgrades) {
        // The upgrades window is not among kShowcaseWindows, so showEquippedWeapon switches no
        // holder while it is current; the stand has to be turned on directly.
        showRifleStand();
        showEquippedWeapon(true);
    } else if (window == Nav::kVehiclesMenu) {
        nav.keptTurn = KeptTurn::VehicleMenu;
        showEquippedVehicle(true);
    } else if (window == Nav::kVehiclesMenuGarage) {
        showGarageVehicles();
    } else if (window == Nav::kVehiclesMenuRepair) {
        showRepairedVehicle();
    }
}

void ShowcaseStand::cameBack(std::string_view window, std::string_view left) {
    MainMenuUINavigator& nav = *nav_;
    // Only a showcase window clears the stand as it is left. After the repair or upgrades window
    // the holders stay as they were until the calls below change them.
    if (isShowcaseWindow(left)) {
        setActive(nav.statusLight, false);
        setActive(nav.statusBackground, false);
        setActive(nav.statusWeapons, false);
        setActive(nav.statusVehicles, false);
    }
    showEquippedOnly();
    if (window == Nav::kArsenalMenu) {
        showArsenalRifles();
    } else {
        showEquippedWeapon(true);
    }
    if (window == Nav::kVehiclesMenuGarage) {
        showGarageVehicles();
    } else if (window != Nav::kArsenalMenu) {
        // The arsenal shows its own rifles: the row above has just cleared the stand for them.
        showEquippedVehicle(true);
    }
    if (window == Nav::kStatusMenu) {
        // Needed again although it ran above: showEquippedVehicle(true) has since hidden the rifle
        // holder in favour of the vehicles. The last call decides which holder stays visible.
        showEquippedWeapon(true);
        // Null for the front model keeps the followed one, which showEquippedOnly has just set to
        // the equipped rifle's turning part.
        keepTurnOf(nav._activeWStatus, nullptr, nav.globalYRotWeapon, KeptTurn::Status);
    } else if (window == Nav::kVehiclesMenu) {
        showEquippedVehicle(true);
        keepTurnOf(nav._activeVehicle, nullptr, nav.globalYrotVehicle, KeptTurn::VehicleMenu);
    } else if (window != Nav::kArsenalMenu && window != Nav::kVehiclesMenuGarage) {
        // Stops update from copying angles; the two kept ones stay for the next window that uses
        // them. The arsenal and the garage are left out because their own methods have already set
        // keptTurn.
        nav.keptTurn = KeptTurn::None;
    }
}

void ShowcaseStand::showArsenalRifles() {
    MainMenuUINavigator& nav = *nav_;
    // While the arsenal is the current window, these two calls switch off both holders, the light
    // and the background, leaving the view to the carousel.
    showEquippedVehicle(false);
    showEquippedWeapon(false);
    const ShowcaseCarousel* carousel = nav.wpRotator.get();
    keepTurnOf(nav._activeWArsenal, carousel ? carousel->frontTurningPart() : nullptr, nav.globalYRotWeapon,
               KeptTurn::Arsenal);
}

void ShowcaseStand::showGarageVehicles() {
    MainMenuUINavigator& nav = *nav_;
    showEquippedWeapon(false);
    showEquippedVehicle(false);
    const ShowcaseCarousel* carousel = nav.vhRotator.get();
    keepTurnOf(nav._activeVGarage, carousel ? carousel->frontTurningPart() : nullptr, nav.globalYrotVehicle,
               KeptTurn::Garage);
}

// Makes `followed` the object whose angle is kept and gives it the angle kept so far. This has to
// happen before the next update, which would otherwise read the new model's own angle and
// overwrite the kept one. A null `front` leaves the object followed before.
void ShowcaseStand::keepTurnOf(Ref<GameObject>& followed, GameObject* front, float yaw, KeptTurn turn) {
    nav_->keptTurn = turn;
    if (front) followed = front;
    turnToYaw(followed.get(), yaw);
}

void ShowcaseStand::showRifleStand() {
    MainMenuUINavigator& nav = *nav_;
    setActive(nav.statusWeapons, true);
    setActive(nav.statusLight, true);
    setActive(nav.statusBackground, true);
}

void ShowcaseStand::showRepairedVehicle() {
    MainMenuUINavigator& nav = *nav_;
    // The vehicle being repaired stands behind the window, also when the garage, which shows its
    // own vehicles instead, opened it.
    setActive(nav.statusWeapons, false);
    // The repair window is not among kShowcaseWindows either, so the holders are switched here
    // rather than through showOnStand, and showEquippedOnly then picks the vehicle.
    setActive(nav.statusBackground, true);
    setActive(nav.statusLight, true);
    setActive(nav.statusVehicles, true);
    showEquippedOnly();
}

void ShowcaseStand::showEquippedWeapon(bool activate) {
    showOnStand(nav_->statusWeapons, nav_->statusVehicles, activate);
}

void ShowcaseStand::showEquippedVehicle(bool activate) {
    showOnStand(nav_->statusVehicles, nav_->statusWeapons, activate);
}

// Switches holders only in a showcase window, but refreshes the equipped models in any. Activating
// one holder hides the other; deactivating leaves the other alone, yet still turns off the light
// and background they share.
void ShowcaseStand::showOnStand(const Ref<GameObject>& holder, const Ref<GameObject>& other, bool activate) {
    MainMenuUINavigator& nav = *nav_;
    if (isShowcaseWindow(nav.currentWindowName())) {
        if (activate) setActive(other, false);
        setActive(nav.statusLight, activate);
        setActive(nav.statusBackground, activate);
        setActive(holder, activate);
    }
    showEquippedOnly();
}

void ShowcaseStand::showEquippedOnly() {
    MainMenuUINavigator& nav = *nav_;
    const GlobalDataHandler& data = GlobalDataHandler::Instance(gameObject().engine());
    if (const GameObject* rifles = nav.statusWeapons.get()) {
        // With nothing equipped the key is empty, so no named rifle matches and all of them are
        // hidden.
        const std::string key = data.getEquippedWeapnKey().value_or("");
        const auto& state = GlobalGameController::Instance(gameObject().engine()).equippedWeaponState;
        for (GameObject& rifle : rifles->children()) {
            const bool equipped = rifle.name() == key;
            // Activation comes before the upgrade call because enabling makes GunVisualUpgrader
            // show its own levels; the call below then puts the equipped rifle's current levels on
            // top. It also refreshes a rifle that was already active.
            rifle.setActive(equipped);
            if (!equipped) continue;
            if (GunVisualUpgrader* pieces = rifle.getComponent<GunVisualUpgrader>(); pieces && state)
                pieces->updateGunWithUpgrades(state->myUpgradeStatus);
            // The child is followed, not the rifle, because ShowCaseWeaponHandler turns that child
            // and the rifle's own angle does not change with it.
            nav._activeWStatus = rifle.find("player_weapon");
        }
    }
    if (const GameObject* vehicles = nav.statusVehicles.get()) {
        const std::string key = data.getEquippedCarKey().value_or("");
        for (GameObject& vehicle : vehicles->children()) {
            // Only the object's name is lowered, so the saved key must already be in lower case:
            // "Taxi" matches "taxi". Rifle names above are compared exactly.
            const bool equipped = lowerCase(vehicle.name()) == key;
            vehicle.setActive(equipped);
            // A vehicle turns as a whole, so the object itself is followed.
            if (equipped) nav._activeVehicle = vehicle;
        }
    }
}

std::string ShowcaseStand::describe() const {
    const MainMenuUINavigator* nav = nav_.get();
    return fmt::format("keeps={}", nameOf(nav ? nav->keptTurn : KeptTurn::None));
}

}  // namespace rg
