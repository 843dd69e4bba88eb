/*
 * Swaps the menu for a view of the equipped vehicle and back again. open remembers the window and
 * the menu camera as it switches them off, and close uses those remembered references to undo the
 * steps in reverse. The open_ flag guards both, so a repeated call cannot overwrite what was
 * remembered or restore it twice.
 */
#include "game/menu/garage/VehicleViewer.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/SystemActions.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/audio/LevelOrbitCamera.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/menu/garage/GarageVehicles.h"
#include "game/menu/shell/MainMenuUINavigator.h"

namespace rg {

void VehicleViewer::awake() {
    // The menu's own back handler finds its control hidden while the view is open, so the back
    // key closes the view and goes no further.
    backAction().add([this] { close(); }, this);
}

void VehicleViewer::open() {
    if (open_) return;
    MainMenuUINavigator* navigator = MainMenuUINavigator::Instance(gameObject().engine());
    // Tested before open_ is set: without a navigator the view stays closed and nothing has been
    // hidden.
    if (!navigator) return;
    open_ = true;
    // close brings back this remembered window, whatever the navigator calls current by then.
    window_ = navigator->currentActiveWindow;
    setActive(window_, false);
    setActive(navigator->topBar, false);
    if (const GameObject* camera = navigator->mainCamObj.get()) menuCamera_ = camera->getComponent<Camera>();
    if (Camera* lens = menuCamera_.get()) lens->setEnabled(false);
    showEquippedVehicle();
    setActive(stage, true);
    if (Camera* lens = viewerCamera.get()) lens->setEnabled(true);
    setActive(overlay, true);
    if (LevelOrbitCamera* camera = orbit.get()) camera->ResetViewCameraToDefaults();
}

void VehicleViewer::close() {
    // The back handler calls close without checking the state, so this makes the key do nothing
    // here while the view is shut.
    if (!open_) return;
    open_ = false;
    setActive(overlay, false);
    // The viewer's camera goes off before the menu's comes on, as open does the other way round,
    // so the two are not enabled together.
    if (Camera* lens = viewerCamera.get()) lens->setEnabled(false);
    setActive(stage, false);
    if (Camera* lens = menuCamera_.get()) lens->setEnabled(true);
    if (MainMenuUINavigator* navigator = MainMenuUINavigator::Instance(gameObject().engine()))
        setActive(navigator->topBar, true);
    setActive(window_, true);
}

void VehicleViewer::showEquippedVehicle() {
    shownKey_ = GlobalGameController::Instance(gameObject().engine()).equippedCarKey;
    if (const GameObject* holder = vehicles.get()) {
        // Each child is set on or off, which also hides the vehicle shown last time. Names are
        // lowered to compare with the key, so "SUV" matches "suv"; if none matches, the platform
        // is empty.
        for (GameObject& vehicle : holder->children())
            vehicle.setActive(vehicleKeyOf(vehicle.name()) == shownKey_);
    }
    const auto car = GlobalDataHandler::Instance(gameObject().engine()).getCarModelForKey(shownKey_);
    // The key stands in for the name when there is no record.
    const std::string& title = car ? car->carName : shownKey_;
    if (Text* label = vehicleName.get(); label && label->text() != title) label->setText(title);
}

std::string VehicleViewer::describe() const {
    return fmt::format("open={} vehicle=\"{}\"", open_, shownKey_);
}

}  // namespace rg
