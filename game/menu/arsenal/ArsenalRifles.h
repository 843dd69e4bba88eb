// ArsenalRifles: the seven rifles by key, in the order of the arsenal's list, of its carousel
// positions and of the rifles' model numbers (position 0 is rifle number 1).
#pragma once

#include <array>
#include <string_view>

namespace rg {

inline constexpr std::array<std::string_view, 7> kArsenalRifleKeys = {
    "M24", "SV-98 Tactical", "QBU-88", "M107", "APR570", "Thunder2000", "Blaze A80"};
inline constexpr std::string_view kDefaultRifleKey = "M24";  // the arsenal opens on it

// The rifle's number 1..7, 0 for a key that is none of the seven.
int arsenalRifleNumber(std::string_view key);

}  // namespace rg
