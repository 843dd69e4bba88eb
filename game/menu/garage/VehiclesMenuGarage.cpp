#include "game/menu/garage/VehiclesMenuGarage.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/menu/garage/GarageVehicles.h"
#include "game/menu/garage/PriceOffer.h"
#include "game/menu/garage/VehicleMenuFeaturesPanel.h"
#include "game/menu/garage/VehiclesMenuGarageScrollPanelButtons.h"

namespace rg {

namespace {

void setShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->setActive(shown);
}

void showPrice(const Ref<Text>& label, std::int32_t price) {
    const std::string text = std::to_string(price);
    if (Text* t = label.get(); t && t->text() != text) t->setText(text);
}

bool shown(const Ref<GameObject>& object) {
    const GameObject* o = object.get();
    return o && o->activeSelf();
}

}  // namespace

void VehiclesMenuGarage::onEnable() {
    carSelectionChanged(kDefaultVehicleKey);
}

void VehiclesMenuGarage::carSelectionChanged(std::string_view carKey) {
    for (const Ref<GameObject>* control : {&equip, &equipped, &moneyButton, &goldButton, &mixButton})
        setShown(*control, false);
    const GlobalGameController& game = GlobalGameController::Instance();
    if (game.isCarOwned(carKey)) {
        setShown(carKey == game.getEquipedCarKey() ? equipped : equip, true);
        return;
    }
    const std::shared_ptr<const CarModel> car = GlobalDataHandler::Instance().getCarModelForKey(carKey);
    if (!car) return;
    switch (priceOffer(car->price, car->goldPrice)) {
        case PriceOffer::Mix:
            setShown(mixButton, true);
            showPrice(mixMoneyText, car->price);
            showPrice(mixGoldText, car->goldPrice);
            break;
        case PriceOffer::Gold:
            setShown(goldButton, true);
            showPrice(goldText, car->goldPrice);
            break;
        case PriceOffer::Money:
            setShown(moneyButton, true);
            showPrice(moneyText, car->price);
            break;
        case PriceOffer::None:
            break;
    }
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
    const std::string key = panel->currentSelectedCarKey;
    GlobalGameController& game = GlobalGameController::Instance();
    // Owning it already, or a currency it is not sold for, must never cost anything.
    if (game.isCarOwned(key)) return;
    const std::shared_ptr<const CarModel> car = GlobalDataHandler::Instance().getCarModelForKey(key);
    if (!car) return;
    if (currency == Currency::Money) {
        if (car->price <= 0 || !game.isEnoughMoneyFor(car->price)) return;
        game.setMoney(-car->price);
    } else {
        if (car->goldPrice <= 0 || !game.isEnoughGold(car->goldPrice)) return;
        game.setGold(-car->goldPrice);
    }
    game.buyCar(key);
    carSelectionChanged(key);
    panel->changeSelectedCar(key);
}

void VehiclesMenuGarage::equipButtonPressed() {
    VehiclesMenuGarageScrollPanelButtons* panel = garagePanel.get();
    if (!panel) return;
    GlobalGameController& game = GlobalGameController::Instance();
    game.equipThisCar(panel->currentSelectedCarKey);
    carSelectionChanged(game.equippedCarKey);
    if (VehicleMenuFeaturesPanel* features = panel->featuresPanel.get()) features->setCarValues();
}

std::string VehiclesMenuGarage::describe() const {
    const char* offer = shown(mixButton) ? "mix" : shown(goldButton) ? "gold" : shown(moneyButton) ? "money" : "none";
    return fmt::format("offer={} equip={} equipped={}", offer, shown(equip), shown(equipped));
}

}  // namespace rg
