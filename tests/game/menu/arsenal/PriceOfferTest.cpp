// The one offer rule of the shops: which currencies an item's two prices sell it for.
#include <gtest/gtest.h>

#include "game/menu/arsenal/PriceOffer.h"

namespace rg {
namespace {

TEST(PriceOffers, EachPricedCurrencyIsOfferedAndAnItemPricedNothingIsNotForSale) {
    struct Case {
        std::int32_t price, goldPrice;
        PriceOffer offer;
    };
    for (const Case& c : {Case{8000, 0, PriceOffer::Money}, Case{0, 120, PriceOffer::Gold},
                          Case{30000, 150, PriceOffer::Mix}, Case{0, 0, PriceOffer::None},
                          Case{-5, 0, PriceOffer::None}}) {
        EXPECT_EQ(priceOffer(c.price, c.goldPrice), c.offer) << c.price << " / " << c.goldPrice;
    }
}

}  // namespace
}  // namespace rg
