// Weather: what the sky brings to a mission — clear, light rain or mist. A mission record names
// it under "weather"; a record without the key is clear.
#pragma once

#include <string_view>

#include "game/data/RecordReader.h"

namespace rg {

enum class Weather { Clear, Rain, Mist };

// The word the data uses: "clear", "rain" or "mist".
std::string_view weatherName(Weather weather);

// The weather under `key` of the record: clear when absent; a fault naming the file, the record
// and the key when it is not one of the words above (or not a text).
Weather weatherWithin(const RecordReader& dic, std::string_view key);

}  // namespace rg
