/*
 * Fills a vehicle record field by field from one table, with both prices held to 0..kLargestAmount
 * and the four driving figures taken as read.
 */
#include "game/data/CarModel.h"

#include "game/data/AmountRange.h"

namespace rg {

void CarModel::initWithDic(const RecordReader& dic) {
    carName = dic.text("name");
    carKey = dic.text("carKey");
    price = amountWithin(dic, "price", dic.integer("price"), 0, kLargestAmount);
    // A record without this key gets 0, which passes the range check.
    goldPrice = amountWithin(dic, "priceGold", dic.optionalInteger("priceGold", 0), 0, kLargestAmount);
    durability = dic.integer("durability");
    speed = dic.integer("speed");
    steering = dic.integer("steering");
    acceleration = dic.integer("acceleration");
}

}  // namespace rg
