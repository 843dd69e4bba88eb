// TextNumber: numbers that the data files hold as text, parsed the same on every device.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rg {

// All three accept surrounding blanks and a leading '+' or '-', and nothing else: "12abc", "",
// "1.5" for an integer, or a value outside the type's range yield nothing. The decimal separator
// is always the point, whatever the device's locale says.
std::optional<int32_t> parseTextInt32(std::string_view text);
std::optional<int64_t> parseTextInt64(std::string_view text);
// Accepts "2.9", "-1.5", "3", "1e3"; rejects infinities and NaN (no statistic can be either).
std::optional<float> parseTextFloat(std::string_view text);

}  // namespace rg
