// AmountRange: the ranges the static data's amounts must keep. A reward or a price beyond them
// would turn a balance negative or run it into its limit, and a negative energy cost would pay
// energy back, so loading refuses them as faults of the file.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/data/RecordReader.h"

namespace rg {

// The largest reward (money, XP, head-shot money) or price (money or gold) a record may hold:
// far above anything the game sells or pays, far below the balances' 32-bit limit.
inline constexpr std::int32_t kLargestAmount = 9'999'999;

// `value`, read from `key` of the record, when it lies in low..high; otherwise a fault naming the
// file, the record, the key and the range.
std::int32_t amountWithin(const RecordReader& dic, std::string_view key, std::int32_t value, std::int32_t low,
                          std::int32_t high);
float amountWithin(const RecordReader& dic, std::string_view key, float value, std::int32_t low,
                   std::int32_t high);

}  // namespace rg
