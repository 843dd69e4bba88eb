/*
 * Switches a shop item's controls on and off. showOwned and showOffer only switch controls on, so
 * hideControls has to run before them, or the previous item's controls stay visible. The offer is
 * not stored: shownOffer reads it back from the active buttons.
 */
#include "game/menu/arsenal/ShopControls.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace rg {

namespace {

void showPrice(const Ref<Text>& label, std::int32_t price) {
    const std::string text = std::to_string(price);
    // An unchanged price leaves the label untouched, and a missing label is skipped.
    if (Text* t = label.get(); t && t->text() != text) t->setText(text);
}

}  // namespace

void ShopControls::hideControls() {
    for (const Ref<GameObject>* control : {&equip, &equipped, &moneyButton, &goldButton, &mixButton})
        setActive(*control, false);
}

void ShopControls::showOwned(bool inUse) {
    setActive(inUse ? equipped : equip, true);
}

void ShopControls::showOffer(std::int32_t price, std::int32_t goldPrice) {
    // Prices 6000 and 30 show the mixed button with both labels, 0 and 30 the gold button alone.
    // Labels of the other offers keep their old text.
    switch (priceOffer(price, goldPrice)) {
        case PriceOffer::Mix:
            setActive(mixButton, true);
            showPrice(mixMoneyText, price);
            showPrice(mixGoldText, goldPrice);
            break;
        case PriceOffer::Gold:
            setActive(goldButton, true);
            showPrice(goldText, goldPrice);
            break;
        case PriceOffer::Money:
            setActive(moneyButton, true);
            showPrice(moneyText, price);
            break;
        case PriceOffer::None:
            break;
    }
}

PriceOffer ShopControls::shownOffer() const {
    return shown(mixButton)     ? PriceOffer::Mix
           : shown(goldButton)  ? PriceOffer::Gold
           : shown(moneyButton) ? PriceOffer::Money
                                : PriceOffer::None;
}

bool ShopControls::shown(const Ref<GameObject>& control) {
    const GameObject* o = control.get();
    return o && o->activeSelf();
}

}  // namespace rg
