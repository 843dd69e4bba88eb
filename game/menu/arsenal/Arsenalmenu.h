// Arsenalmenu: the arsenal's buy and equip controls for the selected rifle. An owned rifle shows
// "equip", or "equipped" when it is the one in use; a rifle for sale shows its price offers: money
// only, gold only, or money and gold (each part of that offer pays in one currency). A price of 0
// means the rifle is not sold for that currency; a rifle with both prices 0 is not for sale.
//
// Buying asks first, in the menu's confirmation pop-up, which lies over the whole window so the
// rifle list cannot move behind it. The rifle and its price are taken when the offer is pressed;
// on yes the rifle is bought only if it is still not owned and the balance covers its price.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/menu/arsenal/Purchase.h"
#include "game/menu/arsenal/ShopControls.h"

namespace rg {

class ArsenalScrollPanel;

class Arsenalmenu : public ShopControls {
  public:
    Ref<ArsenalScrollPanel> arsenalScrollPanel;  // set in the scene

    // Shows the controls that fit the rifle `key`; nothing for a key without a rifle.
    void weaponSelectionChanged(std::string_view key);

    // --- Bound to the offers: ask, then buy the selected rifle. buyWithMoney and
    // buyButtonPressed pay its money price, buyWithGold its gold price. Nothing is asked for a
    // currency the rifle is not sold for.
    void buyWithMoney();
    void buyWithGold();
    void buyButtonPressed();
    // Bound to the equip button: the selected rifle becomes the one in use.
    void equipButtonPressed();

    void onEnable() override;
    std::string describe() const override;

  private:
    // A purchase as it was offered when pressed.
    struct Offer {
        std::string key;
        std::int32_t price = 0;
        Currency currency = Currency::Money;
    };
    void askToBuy(Currency currency);
    void buy(const Offer& offer);
};

}  // namespace rg
