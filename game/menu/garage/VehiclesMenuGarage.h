// VehiclesMenuGarage: the garage's buy and equip controls (ShopControls) for the vehicle in the
// middle of the list. A price of 0 means the vehicle is not sold for that currency.
//
// Buying needs no confirmation: the vehicle is bought at once if it is still not owned, is sold
// for that currency and the balance covers its price; otherwise nothing is charged.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/menu/arsenal/Purchase.h"
#include "game/menu/arsenal/ShopControls.h"

namespace rg {

class VehiclesMenuGarageScrollPanelButtons;

class VehiclesMenuGarage : public ShopControls {
  public:
    Ref<VehiclesMenuGarageScrollPanelButtons> garagePanel;  // set in the scene

    // Shows the controls that fit the vehicle `carKey`; only hides them for a key without a record.
    void carSelectionChanged(std::string_view carKey);
    // --- Bound to the offers: buy the selected vehicle with money, or with gold.
    void buyButtonPressed();
    void buyWithgoldPressed();
    // Bound to the equip button: the selected vehicle becomes the one in use.
    void equipButtonPressed();

    void onEnable() override;
    // `offer=money equipped=false`
    std::string describe() const override;

  private:
    void buy(Currency currency);
};

}  // namespace rg
