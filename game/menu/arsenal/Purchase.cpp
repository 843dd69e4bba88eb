/*
 * Guards a purchase in two separate steps: a question that holds the buying action until the
 * player agrees, and a payment that checks the balance before it touches it.
 */
#include "game/menu/arsenal/Purchase.h"

#include "game/audio/SoundManager.h"
#include "game/control/GlobalGameController.h"
#include "game/menu/shell/MainMenuUINavigator.h"

namespace rg {

namespace {
constexpr const char* kQuestion = "Are you sure ?";
}

void confirmPurchase(std::function<void()> buy) {
    MainMenuUINavigator* navigator = MainMenuUINavigator::Instance();
    if (!navigator) return;
    navigator->showConfirmPopup(kQuestion, [buy = std::move(buy)] {
        // Looked up again because the answer comes later than the question; the pop-up closes
        // before `buy` runs.
        if (MainMenuUINavigator* nav = MainMenuUINavigator::Instance()) nav->hideConfirmWindow();
        buy();
    });
}

bool pay(Currency currency, std::int32_t price) {
    GlobalGameController& game = GlobalGameController::Instance();
    if (currency == Currency::Money) {
        if (!game.isEnoughMoneyFor(price)) return false;
        // The setter takes a change, not a new balance: a price of 300 passes -300.
        game.setMoney(-price);
    } else {
        if (!game.isEnoughGold(price)) return false;
        game.setGold(-price);
    }
    return true;
}

void playPurchaseSound() {
    SoundManager& sound = SoundManager::Instance();
    sound.PlaySFXOneShot(sound.moneySound);
}

}  // namespace rg
