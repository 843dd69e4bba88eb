// ShopControls: the buy and equip controls a shop shows for its selected item, the arsenal's
// rifle or the garage's vehicle. An owned item shows "equip", or "equipped" when it is the one in
// use; an item for sale shows the offer its two prices make (PriceOffer): money only, gold only,
// or money and gold, each part of that offer paying in its own currency; an item priced 0 in both
// shows nothing.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/menu/arsenal/PriceOffer.h"

namespace rg {

class GameObject;
class Text;

class ShopControls : public Component {
  public:
    // --- Set in the scene
    Ref<GameObject> equip, equipped;                     // the equip button, the equipped indicator
    Ref<GameObject> moneyButton, goldButton, mixButton;  // the three offers
    Ref<Text> moneyText, goldText;        // prices of the money-only and gold-only offers
    Ref<Text> mixMoneyText, mixGoldText;  // the two prices of the mixed offer

  protected:
    void hideControls();
    // "equip", or "equipped" for the item in use.
    void showOwned(bool inUse);
    // The offer of `price` money and `goldPrice` gold, with its price labels.
    void showOffer(std::int32_t price, std::int32_t goldPrice);
    // The offer shown; None when no offer is.
    PriceOffer shownOffer() const;
    static bool shown(const Ref<GameObject>& control);
};

}  // namespace rg
