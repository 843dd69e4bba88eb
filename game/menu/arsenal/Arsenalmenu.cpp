/*
 * Picks the controls for a rifle by hiding them all and then showing the set that fits, and
 * repeats this after a purchase or an equip to switch them. A purchase runs from askToBuy, which
 * copies key, price and currency into an Offer, through confirmPurchase to buy, which pays and
 * records the rifle before refreshing this menu and the list.
 */
#include "game/menu/arsenal/Arsenalmenu.h"

#include <fmt/format.h>

#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/menu/arsenal/ArsenalRifles.h"
#include "game/menu/arsenal/ArsenalScrollPanel.h"

namespace rg {

void Arsenalmenu::onEnable() {
    weaponSelectionChanged(kDefaultRifleKey);
}

void Arsenalmenu::weaponSelectionChanged(std::string_view key) {
    // Hiding comes first so that a key without a record, which passes both tests below, ends with
    // no controls instead of the previous rifle's.
    hideControls();
    const GlobalGameController& game = GlobalGameController::Instance(gameObject().engine());
    if (game.isWeaponOwned(key)) {
        showOwned(key == game.getEquipedWeaponKey());
        return;
    }
    if (const auto model = GlobalDataHandler::Instance(gameObject().engine()).getWeaponModelForKey(key))
        showOffer(model->price, model->goldPrice);
}

void Arsenalmenu::buyWithMoney() {
    askToBuy(Currency::Money);
}

void Arsenalmenu::buyWithGold() {
    askToBuy(Currency::Gold);
}

void Arsenalmenu::buyButtonPressed() {
    askToBuy(Currency::Money);
}

void Arsenalmenu::askToBuy(Currency currency) {
    const ArsenalScrollPanel* list = arsenalScrollPanel.get();
    if (!list) return;
    const auto model =
        GlobalDataHandler::Instance(gameObject().engine()).getWeaponModelForKey(list->currentSelectedCellKey);
    if (!model) return;
    Offer offer{model->gunKey, currency == Currency::Money ? model->price : model->goldPrice, currency};
    if (offer.price <= 0) return;
    // The offer is captured by value because it is a local here and the answer may come after this
    // method has returned.
    confirmPurchase(offer.key, offer.currency, offer.price, [this, offer] { buy(offer); });
}

void Arsenalmenu::buy(const Offer& offer) {
    GlobalGameController& game = GlobalGameController::Instance(gameObject().engine());
    // Tested again at the moment of buying, so confirming for a rifle that has become owned
    // meanwhile costs nothing.
    if (game.isWeaponOwned(offer.key)) return;
    {
        // The price and the rifle are saved together.
        const GlobalDataHandler::SaveBatch oneSave(GlobalDataHandler::Instance(gameObject().engine()));
        // Payment comes before the rifle: when it fails, the return leaves ownership and controls
        // as they were. The enclosing block ends the batch before the refresh below.
        if (!pay(offer.currency, offer.price, offer.key)) return;
        game.buyWeapon(offer.key);
    }
    if (ArsenalScrollPanel* list = arsenalScrollPanel.get()) {
        // A copy is needed, since changeSelectedGun assigns currentSelectedCellKey while still
        // using the key it was given.
        const std::string shownKey = list->currentSelectedCellKey;
        weaponSelectionChanged(shownKey);
        list->changeSelectedGun(shownKey);
    }
    playPurchaseSound();
}

void Arsenalmenu::equipButtonPressed() {
    const ArsenalScrollPanel* list = arsenalScrollPanel.get();
    if (!list) return;
    GlobalGameController& game = GlobalGameController::Instance(gameObject().engine());
    game.equipThisWeapon(list->currentSelectedCellKey);
    weaponSelectionChanged(game.equippedWeaponKey);
}

std::string Arsenalmenu::describe() const {
    // Indexed by the value of shownOffer, so a new PriceOffer value needs an entry at the same
    // position.
    const char* offers[] = {"none", "money", "gold", "money+gold"};  // in PriceOffer's order
    const char* shownControl = shown(equipped) ? "equipped"
                               : shown(equip)  ? "equip"
                                               : offers[static_cast<int>(shownOffer())];
    return fmt::format("controls={}", shownControl);
}

}  // namespace rg
