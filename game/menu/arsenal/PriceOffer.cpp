/*
 * Tests for both prices before either alone, so 500 money with 0 gold gives Money and -1 counts as
 * no price.
 */
#include "game/menu/arsenal/PriceOffer.h"

namespace rg {

PriceOffer priceOffer(std::int32_t price, std::int32_t goldPrice) {
    const bool money = price > 0;
    const bool gold = goldPrice > 0;
    if (money && gold) return PriceOffer::Mix;
    if (gold) return PriceOffer::Gold;
    return money ? PriceOffer::Money : PriceOffer::None;
}

}  // namespace rg
