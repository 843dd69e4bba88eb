/*
 * Decides which buy and equip controls fit a vehicle and carries out their presses.
 * carSelectionChanged hides the controls, then shows either the owned state or the offer. Both buy
 * buttons go through buy, which, like equipButtonPressed, acts on the key held by the list panel
 * and ends by calling carSelectionChanged to redraw.
 */
#include "game/menu/garage/VehiclesMenuGarage.h"

#include <fmt/format.h>

#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/menu/garage/GarageVehicles.h"
#include "game/menu/garage/VehicleMenuFeaturesPanel.h"
#include "game/menu/garage/VehiclesMenuGarageScrollPanelButtons.h"

namespace rg {

void VehiclesMenuGarage::onEnable() {
    // A starting state: the list panel passes on the vehicle in the middle from its own
    // lateUpdate.
    carSelectionChanged(kDefaultVehicleKey);
}

void VehiclesMenuGarage::carSelectionChanged(std::string_view carKey) {
    hideControls();
    const GlobalGameController& game = GlobalGameController::Instance(gameObject().engine());
    if (game.isCarOwned(carKey)) {
        // The flag tells the vehicle in use from one that is merely owned.
        showOwned(carKey == game.getEquipedCarKey());
        return;
    }
    if (const std::shared_ptr<const CarModel> car =
            GlobalDataHandler::Instance(gameObject().engine()).getCarModelForKey(carKey))
        showOffer(car->price, car->goldPrice);
}

void VehiclesMenuGarage::buyButtonPressed() {
    buy(Currency::Money);
}

void VehiclesMenuGarage::buyWithgoldPressed() {
    buy(Currency::Gold);
}

void VehiclesMenuGarage::buy(Currency currency) {
    VehiclesMenuGarageScrollPanelButtons* panel = garagePanel.get();
    if (!panel) return;
    // A copy, because changeSelectedCar at the end writes the panel's own key.
    const std::string key = panel->currentSelectedCarKey;
    GlobalGameController& game = GlobalGameController::Instance(gameObject().engine());
    // Owning it already, or a currency it is not sold for, must never cost anything.
    if (game.isCarOwned(key)) return;
    const std::shared_ptr<const CarModel> car =
        GlobalDataHandler::Instance(gameObject().engine()).getCarModelForKey(key);
    if (!car) return;
    const std::int32_t price = currency == Currency::Money ? car->price : car->goldPrice;
    // With a money price of 5,000 and a gold price of 0, a gold press ends here.
    if (price <= 0) return;
    {
        // The price and the vehicle are saved together.
        const GlobalDataHandler::SaveBatch oneSave(GlobalDataHandler::Instance(gameObject().engine()));
        // Payment comes before ownership, so a refused payment leaves without handing over the
        // vehicle.
        if (!pay(currency, price, car->carName)) return;
        game.buyCar(key);
    }
    carSelectionChanged(key);
    // Refreshes the statistics and the owned markers as well. This overload leaves the carousel
    // where it is, since the middle button has not changed.
    panel->changeSelectedCar(key);
}

void VehiclesMenuGarage::equipButtonPressed() {
    VehiclesMenuGarageScrollPanelButtons* panel = garagePanel.get();
    if (!panel) return;
    GlobalGameController& game = GlobalGameController::Instance(gameObject().engine());
    game.equipThisCar(panel->currentSelectedCarKey);
    // Redrawn from the key the game holds after the call, not from the one selected.
    carSelectionChanged(game.equippedCarKey);
    if (VehicleMenuFeaturesPanel* features = panel->featuresPanel.get()) features->setCarValues();
}

std::string VehiclesMenuGarage::describe() const {
    const char* offers[] = {"none", "money", "gold", "mix"};  // in PriceOffer's order
    return fmt::format("offer={} equip={} equipped={}", offers[static_cast<int>(shownOffer())], shown(equip),
                       shown(equipped));
}

}  // namespace rg
