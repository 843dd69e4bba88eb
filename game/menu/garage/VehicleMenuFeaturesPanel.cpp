/*
 * Draws one vehicle's statistics from currentCarModel. That record arrives by two routes: onEnable
 * takes the equipped model and key from the game, while setCarValues looks up whatever key a
 * caller has put in currentlySelectedVehicleKey. Both then run initCarTexts and initCarBars, which
 * do nothing without a record. Health is read by key rather than from the record, so key and
 * record have to name the same vehicle.
 */
#include "game/menu/garage/VehicleMenuFeaturesPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalGameController.h"
#include "game/data/CarModel.h"
#include "game/data/GlobalDataHandler.h"
#include "game/menu/garage/VehicleCell.h"

namespace rg {

namespace {

// Labels are rewritten only when what they say changes.
void show(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get(); t && t->text() != text) t->setText(text);
}

// Both numbers become floats before the division, since whole-number division would give 0 for a
// value below the best. A speed of 100 against 400 fills 0.25, and one of 500 is held at 1.
float ratio(std::int32_t value, std::int32_t best) {
    return std::clamp(static_cast<float>(value) / static_cast<float>(best), 0.0f, 1.0f);
}

}  // namespace

std::string VehicleMenuFeaturesPanel::attributeText(VehicleAttribute attribute, const CarModel& car) {
    switch (attribute) {
        case VehicleAttribute::Speed:
            return fmt::format("{}mph", car.speed);
        case VehicleAttribute::Acceleration:
            // Subtracting turns the stored figure round: the higher the acceleration, the fewer
            // seconds shown.
            return fmt::format("{}s", kAccelerationScale - car.acceleration);
        case VehicleAttribute::Steering:
            return fmt::format("{}/{}", car.steering, kMaxSteering);
        case VehicleAttribute::Durability:
            return fmt::format("{}/{}", car.durability, kMaxDurability);
    }
    // Reached only by a value that is none of the four enumerators, as each case returns.
    return {};
}

float VehicleMenuFeaturesPanel::attributeFill(VehicleAttribute attribute, const CarModel& car) {
    switch (attribute) {
        case VehicleAttribute::Speed:
            return ratio(car.speed, kTopSpeed);
        case VehicleAttribute::Acceleration:
            // The bar follows the seconds shown, not the stored figure: an acceleration of 5 gives
            // 6 of 11, about 0.55.
            return ratio(kAccelerationScale - car.acceleration, kAccelerationScale);
        case VehicleAttribute::Steering:
            return ratio(car.steering, kMaxSteering);
        case VehicleAttribute::Durability:
            return ratio(car.durability, kMaxDurability);
    }
    return 0.0f;
}

void VehicleMenuFeaturesPanel::onEnable() {
    const GlobalGameController& game = GlobalGameController::Instance(gameObject().engine());
    currentCarModel = game.equippedCarModel;
    currentlySelectedVehicleKey = game.equippedCarKey;
    initCarTexts();
    initCarBars();
}

void VehicleMenuFeaturesPanel::setCarValues() {
    std::shared_ptr<const CarModel> car =
        GlobalDataHandler::Instance(gameObject().engine()).getCarModelForKey(currentlySelectedVehicleKey);
    // The lookup goes into a local first, so a failed one leaves the previous record and its drawn
    // rows in place.
    if (!car) {
        log::warn("{}: no vehicle \"{}\" to show", gameObject().path(), currentlySelectedVehicleKey);
        return;
    }
    currentCarModel = std::move(car);
    initCarTexts();
    initCarBars();
}

void VehicleMenuFeaturesPanel::initCarTexts() {
    const CarModel* car = currentCarModel.get();
    if (!car) return;
    for (VehicleAttribute attribute : kVehicleAttributes) {
        // The enumerator's number is the array index, so the cells set in the scene must follow
        // the enum's numbering. An empty slot is skipped.
        if (const VehicleCell* cell = vehicleAttributes[static_cast<std::size_t>(attribute)].get())
            show(cell->text, attributeText(attribute, *car));
    }
    show(vehicleName, car->carName);
    // Checked first so that a panel without this label does no health lookup.
    if (healthNumber) {
        show(healthNumber, fmt::format("{}%", GlobalDataHandler::Instance(gameObject().engine())
                                                  .getCarHealth(currentlySelectedVehicleKey)));
    }
}

void VehicleMenuFeaturesPanel::initCarBars() {
    const CarModel* car = currentCarModel.get();
    if (!car) return;
    for (VehicleAttribute attribute : kVehicleAttributes) {
        const VehicleCell* cell = vehicleAttributes[static_cast<std::size_t>(attribute)].get();
        // A missing cell and a cell without a bar both end as null here, and the row is passed
        // over.
        if (Image* bar = cell ? cell->progressBar.get() : nullptr)
            bar->setFillAmount(attributeFill(attribute, *car));
    }
}

std::string VehicleMenuFeaturesPanel::describe() const {
    return fmt::format("vehicle=\"{}\"", currentlySelectedVehicleKey);
}

}  // namespace rg
