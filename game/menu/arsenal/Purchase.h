// Purchase: what the shops share when the player buys — the question in the menu's confirmation
// pop-up (the arsenal and the upgrades window ask; the garage buys at once), and the payment in
// one currency, taken only when it is covered.
#pragma once

#include <cstdint>
#include <functional>

namespace rg {

enum class Currency { Money, Gold };

// Asks "Are you sure ?" in the menu's confirmation pop-up; yes closes it and then runs `buy`, no
// only closes it. Nothing is asked without a menu.
void confirmPurchase(std::function<void()> buy);
// Takes `price` from the player's money or gold and saves, when the balance covers it; otherwise
// takes nothing and returns false.
bool pay(Currency currency, std::int32_t price);
// The purchase sound.
void playPurchaseSound();

}  // namespace rg
