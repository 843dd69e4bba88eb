/*
 * Copies one vehicle table into the record field by field; a missing "priceGold" becomes 0, so a
 * vehicle without a gold price still loads.
 */
#include "game/data/CarModel.h"

namespace rg {

void CarModel::initWithDic(const RecordReader& dic) {
    carName = dic.text("name");
    carKey = dic.text("carKey");
    price = dic.integer("price");
    goldPrice = dic.optionalInteger("priceGold", 0);
    durability = dic.integer("durability");
    speed = dic.integer("speed");
    steering = dic.integer("steering");
    acceleration = dic.integer("acceleration");
}

}  // namespace rg
