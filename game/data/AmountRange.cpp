/*
 * Both overloads hand the value back unchanged when it lies within the inclusive bounds, so a
 * caller can wrap a read in an assignment; otherwise one shared helper raises the fault through
 * the record's reader.
 */
#include "game/data/AmountRange.h"

#include <string>

#include <fmt/format.h>

namespace rg {

namespace {

[[noreturn]] void outside(const RecordReader& dic, std::string_view key, std::string_view value,
                          std::int32_t low, std::int32_t high) {
    dic.fail(key, fmt::format("{} is outside {}..{}", value, low, high));
}

}  // namespace

std::int32_t amountWithin(const RecordReader& dic, std::string_view key, std::int32_t value, std::int32_t low,
                          std::int32_t high) {
    if (value < low || value > high) outside(dic, key, std::to_string(value), low, high);
    return value;
}

float amountWithin(const RecordReader& dic, std::string_view key, float value, std::int32_t low,
                   std::int32_t high) {
    // Written so that NaN, which compares false, is refused too.
    if (!(value >= static_cast<float>(low) && value <= static_cast<float>(high))) {
        // The text keeps six significant digits, so 10000000 is reported as 1e+07.
        outside(dic, key, fmt::format("{:g}", value), low, high);
    }
    return value;
}

}  // namespace rg
