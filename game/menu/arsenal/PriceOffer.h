// PriceOffer: which offer a shop shows for an item it sells, from the item's two prices. A price
// of 0 (or less) means the item is not sold for that currency, so an item priced 0 in both is
// not for sale and offers nothing: it is never given away.
#pragma once

#include <cstdint>

namespace rg {

enum class PriceOffer {
    None,   // not for sale
    Money,  // money only
    Gold,   // gold only
    Mix,    // either: money or gold, each part paying in its own currency
};

PriceOffer priceOffer(std::int32_t price, std::int32_t goldPrice);

}  // namespace rg
