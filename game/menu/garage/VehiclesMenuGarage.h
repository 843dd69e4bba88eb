// VehiclesMenuGarage: the garage's buy and equip controls for the vehicle in the middle of the
// list. An owned vehicle shows "equip", or "equipped" when it is the one in use; a vehicle for
// sale shows its price offer: money only, gold only, or money and gold (each part of that offer
// pays in one currency). A price of 0 means the vehicle is not sold for that currency.
//
// Buying needs no confirmation: the vehicle is bought at once if it is still not owned, is sold
// for that currency and the balance covers its price; otherwise nothing is charged.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameObject;
class Text;
class VehiclesMenuGarageScrollPanelButtons;

class VehiclesMenuGarage : public Component {
  public:
    // --- Set in the scene
    Ref<GameObject> equip, equipped;                     // the equip button, the equipped indicator
    Ref<GameObject> moneyButton, goldButton, mixButton;  // the three offers
    Ref<VehiclesMenuGarageScrollPanelButtons> garagePanel;
    Ref<Text> moneyText, goldText;        // prices of the money-only and gold-only offers
    Ref<Text> mixMoneyText, mixGoldText;  // the two prices of the mixed offer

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
    enum class Currency { Money, Gold };
    void buy(Currency currency);
};

}  // namespace rg
