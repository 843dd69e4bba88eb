// Purchase: what the shops share when the player buys — the question in the menu's confirmation
// pop-up (the arsenal and the upgrades window ask; the garage buys at once), the payment in one
// currency, taken only when it is covered, and the message that says what is missing when not.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace rg {

enum class Currency { Money, Gold };

// "money", "gold": the currency as the messages name it.
const char* currencyName(Currency currency);
// "6,000 money", "30 gold".
std::string priceText(Currency currency, std::int32_t price);

// `item` is named as in "the <item>": "SV-98 Tactical", "M24's scope level 2", "Pickup".
// Asks "Buy the <item> for <price>?" under the title "Are you sure?" in the menu's confirmation
// pop-up; yes closes it and then runs `buy`, no only closes it. Nothing is asked without a menu.
void confirmPurchase(std::string_view item, Currency currency, std::int32_t price, std::function<void()> buy);
// Takes `price` from the player's money or gold and saves, when the balance covers it; otherwise
// takes nothing, says so (sayNotEnough) and returns false.
bool pay(Currency currency, std::int32_t price, std::string_view item);
// The message pop-up's "NOT ENOUGH MONEY" (or GOLD): what `item` costs, how much more is needed
// and the ways to earn it. Nothing is shown without a menu.
void sayNotEnough(Currency currency, std::int32_t price, std::string_view item);
// The purchase sound.
void playPurchaseSound();

}  // namespace rg
