/*
 * Splits buying into separate steps: asking, paying and explaining a refusal. confirmPurchase only
 * asks and then runs the caller's callback, so the balance is first checked when that callback
 * calls pay, which calls sayNotEnough itself on a refusal. No state is kept here between the
 * calls: balances live in GlobalGameController, and the pop-ups are reached through the menu
 * navigator, looked up on each call.
 */
#include "game/menu/arsenal/Purchase.h"

#include <fmt/format.h>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "game/audio/SoundManager.h"
#include "game/control/GlobalGameController.h"
#include "game/menu/shell/InfoPopUp.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/NewLevelWindow.h"

namespace rg {

namespace {

std::int32_t balanceOf(Currency currency) {
    const GlobalGameController& game = GlobalGameController::Instance();
    return currency == Currency::Money ? game.getMoney() : game.getGold();
}

}  // namespace

const char* currencyName(Currency currency) {
    return currency == Currency::Money ? "money" : "gold";
}

std::string priceText(Currency currency, std::int32_t price) {
    return fmt::format("{} {}", formatNumber(price, 0), currencyName(currency));
}

void confirmPurchase(std::string_view item, Currency currency, std::int32_t price,
                     std::function<void()> buy) {
    MainMenuUINavigator* navigator = MainMenuUINavigator::Instance();
    // Without a navigator `buy` is dropped, not run: no purchase goes through unasked.
    if (!navigator) return;
    navigator->showConfirmPopup(fmt::format("Buy the {} for {}?", item, priceText(currency, price)),
                                [buy = std::move(buy)] {
                                    // The navigator is looked up again because this runs when the
                                    // player answers, long after confirmPurchase has returned. The
                                    // question closes before `buy` runs, so a message that `buy`
                                    // opens comes after it.
                                    if (MainMenuUINavigator* nav = MainMenuUINavigator::Instance())
                                        nav->hideConfirmWindow();
                                    buy();
                                });
}

bool pay(Currency currency, std::int32_t price, std::string_view item) {
    GlobalGameController& game = GlobalGameController::Instance();
    if (currency == Currency::Money) {
        if (!game.isEnoughMoneyFor(price)) {
            sayNotEnough(currency, price, item);
            return false;
        }
        // The setter takes the change, not the new balance: a price of 6,000 goes in as -6,000.
        game.setMoney(-price);
    } else {
        if (!game.isEnoughGold(price)) {
            sayNotEnough(currency, price, item);
            return false;
        }
        game.setGold(-price);
    }
    return true;
}

void sayNotEnough(Currency currency, std::int32_t price, std::string_view item) {
    // Positive only while the balance is below the price, as after pay's failed check: a price of
    // 6,000 with 4,500 in hand gives 1,500.
    const std::int32_t missing = price - balanceOf(currency);
    log::info("not bought: {} costs {}, {} short", item, priceText(currency, price),
              priceText(currency, missing));
    const MainMenuUINavigator* navigator = MainMenuUINavigator::Instance();
    InfoPopUp* info = navigator ? navigator->infoPop.get() : nullptr;
    // The log line above is written first, so a refusal leaves a trace even without a pop-up to
    // show it.
    if (!info) return;
    const bool money = currency == Currency::Money;
    const std::string ways =
        money ? fmt::format("Win missions to earn money, or watch a video for {} money.",
                            MainMenuUINavigator::kRewardedVideoMoney)
              : fmt::format("Every new level you reach brings {} gold.", NewLevelWindow::kGiftGold);
    info->initWithMessage(
        money ? "NOT ENOUGH MONEY" : "NOT ENOUGH GOLD",
        fmt::format("The {} costs {}: you need {} more {}. {}", item, priceText(currency, price),
                    formatNumber(missing, 0), currencyName(currency), ways),
        {});
}

void playPurchaseSound() {
    SoundManager& sound = SoundManager::Instance();
    sound.PlaySFXOneShot(sound.moneySound);
}

}  // namespace rg
