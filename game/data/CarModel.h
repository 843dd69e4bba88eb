// CarModel: one vehicle of the static data, read-only after loading.
#pragma once

#include <cstdint>
#include <string>

#include "game/data/RecordReader.h"

namespace rg {

struct CarModel {
    std::string carName;
    std::string carKey;  // unique key of the vehicle: the lower-case name ("coupé")
    int32_t durability = 0;
    int32_t speed = 0;
    int32_t steering = 0;
    int32_t acceleration = 0;
    int32_t price = 0;      // money
    int32_t goldPrice = 0;  // gold; 0 when the vehicle has no gold price

    // Fills the record from one vehicle table; throws DataLoadError on a fault of the file.
    void initWithDic(const RecordReader& dic);
};

}  // namespace rg
