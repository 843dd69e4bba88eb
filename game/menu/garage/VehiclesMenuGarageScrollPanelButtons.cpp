/*
 * Keeps the garage in step with its scrolling list. Each frame lateUpdate reads the button in the
 * middle and, once that has changed and no drag is under way, changeSelectedCar passes its key to
 * the shop controls, the features panel and the owned markers, and turns the carousel. A tap only
 * starts a glide and records the choice; the display follows through lateUpdate.
 * currentSelectedCarKey is the selection that buying and equipping act on, while shownCarKey_ and
 * shownButton_ remember what was last displayed.
 */
#include "game/menu/garage/VehiclesMenuGarageScrollPanelButtons.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalGameController.h"
#include "game/menu/arsenal/OwnedGraphic.h"
#include "game/menu/arsenal/ShowCaseWeaponHandler.h"
#include "game/menu/garage/GarageVehicles.h"
#include "game/menu/garage/VehicleMenuFeaturesPanel.h"
#include "game/menu/garage/VehicleShowcaseUIRotator.h"
#include "game/menu/garage/VehiclesMenuGarage.h"
#include "game/menu/shell/ScrollRectSnap_CS.h"
#include "game/menu/shell/SelectedButtonManager.h"

namespace rg {

void VehiclesMenuGarageScrollPanelButtons::awake() {
    for (ShowCaseWeaponHandler* handler :
         SceneManager::of(gameObject().engine()).findObjectsOfType<ShowCaseWeaponHandler>(true)) {
        // Kept for DelayForReset, which turns these vehicles back to their standard pose.
        if (handler->theType == ThisType::VEHICLE) vehicles.emplace_back(handler);
    }
    CreateVehicleStrings();
}

void VehiclesMenuGarageScrollPanelButtons::CreateVehicleStrings() {
    vehicleTxts.clear();
    // A missing button still gets an empty entry, so that an index here stays the button's number
    // in the list.
    for (const Ref<Button>& button : carButtons)
        vehicleTxts.push_back(button ? vehicleKeyOf(ScrollRectSnap_CS::labelOf(*button)) : std::string());
}

void VehiclesMenuGarageScrollPanelButtons::onEnable() {
    // The garage opens on the vehicle in use, the one the player last chose.
    const std::string& equipped = GlobalGameController::Instance(gameObject().engine()).equippedCarKey;
    currentSelectedCarKey = equipped.empty() ? std::string(kDefaultVehicleKey) : equipped;
    if (ScrollRectSnap_CS* list = scrollRectRef.get()) list->jumpTo(currentSelectedCarKey);
    // Forgetting what was shown makes the next lateUpdate refresh the garage even if the same
    // vehicle is in the middle; -1 can never equal a valid button number.
    shownCarKey_.clear();
    shownButton_ = -1;
    if (VehicleShowcaseUIRotator* carousel = showCase.get()) carousel->gameObject().setActive(true);
}

void VehiclesMenuGarageScrollPanelButtons::onDisable() {
    if (VehicleShowcaseUIRotator* carousel = showCase.get()) carousel->gameObject().setActive(false);
}

void VehiclesMenuGarageScrollPanelButtons::lateUpdate() {
    const ScrollRectSnap_CS* list = scrollRectRef.get();
    if (!list || list->dragging) return;
    const std::int32_t middle = list->minButtonNum;
    // Covers a list with no middle button yet as well as one with more buttons than carButtons had
    // at awake.
    if (middle < 0 || static_cast<std::size_t>(middle) >= vehicleTxts.size()) return;
    const std::string& key = vehicleTxts[static_cast<std::size_t>(middle)];
    // Both are compared, so two buttons with the same key still turn the carousel when the middle
    // moves from one to the other.
    if (key == shownCarKey_ && middle == shownButton_) return;
    changeSelectedCar(key, middle);
}

void VehiclesMenuGarageScrollPanelButtons::changeSelectedCar(std::string_view key,
                                                             std::int32_t buttonNumber) {
    changeSelectedCar(key);
    // Stores the lowered key, the same form as vehicleTxts, so that lateUpdate's comparison can
    // match.
    shownCarKey_ = currentSelectedCarKey;
    shownButton_ = buttonNumber;
    // The button's number serves directly as the carousel position, so the list and the carousel
    // must keep the same vehicle order.
    if (VehicleShowcaseUIRotator* carousel = showCase.get()) carousel->VehicleIndexChanged(buttonNumber);
}

// Also called on its own after a purchase, to refresh without moving the carousel. vehicleKeyOf
// builds a new string before the assignment, so `key` may be a view of currentSelectedCarKey
// itself.
void VehiclesMenuGarageScrollPanelButtons::changeSelectedCar(std::string_view key) {
    currentSelectedCarKey = vehicleKeyOf(key);
    if (VehiclesMenuGarage* menu = garageMenu.get()) menu->carSelectionChanged(currentSelectedCarKey);
    if (VehicleMenuFeaturesPanel* panel = featuresPanel.get()) {
        // The key has to be in place before setCarValues, which looks the record up by it.
        panel->currentlySelectedVehicleKey = currentSelectedCarKey;
        panel->setCarValues();
    }
    showOwnedMarkers();
}

void VehiclesMenuGarageScrollPanelButtons::showOwnedMarkers() {
    const GlobalGameController& game = GlobalGameController::Instance(gameObject().engine());
    for (const Ref<OwnedGraphic>& marker : ownedButtons) {
        // Marker keys are lowered first, since ownership is asked by vehicle key.
        if (OwnedGraphic* m = marker.get()) m->setOwned(game.isCarOwned(vehicleKeyOf(m->key())));
    }
}

void VehiclesMenuGarageScrollPanelButtons::carButtonPressed(Text& text) {
    const std::string key = vehicleKeyOf(text.text());
    // The vehicles a glide passes are clicked as they cross the middle: they leave it on its way.
    if (ScrollRectSnap_CS* list = scrollRectRef.get(); list && !list->glideTo(key)) return;
    // Only the selection changes here; the controls and statistics wait until lateUpdate finds a
    // new middle button. Without a list the tap is accepted straight away.
    currentSelectedCarKey = key;
    log::debug("final car key: {}", key);
    Button* button = text.getComponentInParent<Button>();
    // The carousel and the selected-button manager are given the same button, found by searching
    // upwards from the tapped label.
    if (VehicleShowcaseUIRotator* carousel = showCase.get()) carousel->currentB = button;
    if (SelectedButtonManager* keeper = SelectedButtonManager::Instance(gameObject().engine()))
        keeper->theCurrentButton = button;
    startRoutine(DelayForReset(kResetSeconds));
    if (const VehicleShowcaseUIRotator* carousel = showCase.get()) carousel->GetSetGarageLastVehicleName();
}

// Waits as a coroutine, so the menu keeps running meanwhile. The vehicles are resolved after the
// wait, and one whose handler or transform is then missing is skipped.
Routine VehiclesMenuGarageScrollPanelButtons::DelayForReset(float timer) {
    co_await seconds(timer);
    for (const Ref<ShowCaseWeaponHandler>& vehicle : vehicles) {
        const ShowCaseWeaponHandler* handler = vehicle.get();
        if (Transform* turning = handler ? handler->transformToRotate.get() : nullptr)
            turning->setEulerAngles(ShowCaseWeaponHandler::kVehiclePose);
    }
}

std::string VehiclesMenuGarageScrollPanelButtons::describe() const {
    return fmt::format("selected=\"{}\" shown=\"{}\"", currentSelectedCarKey, shownCarKey_);
}

}  // namespace rg
