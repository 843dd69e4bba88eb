/*
 * Finds a key in the rifle list and counts from 1, so "QBU-88" at index 2 gives 3.
 */
#include "game/menu/arsenal/ArsenalRifles.h"

#include <algorithm>

namespace rg {

int arsenalRifleNumber(std::string_view key) {
    const auto it = std::find(kArsenalRifleKeys.begin(), kArsenalRifleKeys.end(), key);
    return it == kArsenalRifleKeys.end() ? 0 : static_cast<int>(it - kArsenalRifleKeys.begin()) + 1;
}

}  // namespace rg
