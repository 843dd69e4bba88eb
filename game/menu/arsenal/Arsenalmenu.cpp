#include "game/menu/arsenal/Arsenalmenu.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/menu/arsenal/ArsenalRifles.h"
#include "game/menu/arsenal/ArsenalScrollPanel.h"
#include "game/menu/shell/ShowToggle.h"

namespace rg {

namespace {

void write(const Ref<Text>& label, std::int32_t amount) {
    if (Text* text = label.get()) text->setText(std::to_string(amount));
}

bool shown(const Ref<GameObject>& object) {
    return object && object->activeSelf();
}

}  // namespace

void Arsenalmenu::onEnable() {
    weaponSelectionChanged(kDefaultRifleKey);
}

void Arsenalmenu::weaponSelectionChanged(std::string_view key) {
    for (const Ref<GameObject>* control : {&equip, &equipped, &moneyButton, &goldButton, &mixButton})
        setShown(*control, false);
    const GlobalGameController& game = GlobalGameController::Instance();
    if (game.isWeaponOwned(key)) {
        setShown(key == game.getEquipedWeaponKey() ? equipped : equip, true);
        return;
    }
    const auto model = GlobalDataHandler::Instance().getWeaponModelForKey(key);
    if (!model) return;
    const bool forMoney = model->price > 0;
    const bool forGold = model->goldPrice > 0;
    if (forMoney && forGold) {
        setShown(mixButton, true);
        write(mixMoneyText, model->price);
        write(mixGoldText, model->goldPrice);
    } else if (forGold) {
        setShown(goldButton, true);
        write(goldText, model->goldPrice);
    } else if (forMoney) {
        setShown(moneyButton, true);
        write(moneyText, model->price);
    }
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
    const auto model = GlobalDataHandler::Instance().getWeaponModelForKey(list->currentSelectedCellKey);
    if (!model) return;
    Offer offer{model->gunKey, currency == Currency::Money ? model->price : model->goldPrice, currency};
    if (offer.price <= 0) return;
    confirmPurchase([this, offer] { buy(offer); });
}

void Arsenalmenu::buy(const Offer& offer) {
    GlobalGameController& game = GlobalGameController::Instance();
    if (game.isWeaponOwned(offer.key) || !pay(offer.currency, offer.price)) return;
    game.buyWeapon(offer.key);
    if (ArsenalScrollPanel* list = arsenalScrollPanel.get()) {
        const std::string shownKey = list->currentSelectedCellKey;
        weaponSelectionChanged(shownKey);
        list->changeSelectedGun(shownKey);
    }
    playPurchaseSound();
}

void Arsenalmenu::equipButtonPressed() {
    const ArsenalScrollPanel* list = arsenalScrollPanel.get();
    if (!list) return;
    GlobalGameController& game = GlobalGameController::Instance();
    game.equipThisWeapon(list->currentSelectedCellKey);
    weaponSelectionChanged(game.equippedWeaponKey);
}

std::string Arsenalmenu::describe() const {
    const char* shownControl = shown(equipped)      ? "equipped"
                               : shown(equip)       ? "equip"
                               : shown(mixButton)   ? "money+gold"
                               : shown(goldButton)  ? "gold"
                               : shown(moneyButton) ? "money"
                                                    : "none";
    return fmt::format("controls={}", shownControl);
}

}  // namespace rg
