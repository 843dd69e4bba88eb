/*
 * Holds the one name-to-key rule that the garage's list, markers and viewer share.
 */
#include "game/menu/garage/GarageVehicles.h"

#include "engine/core/Culture.h"

namespace rg {

std::string vehicleKeyOf(std::string_view text) {
    return lowerCase(text);
}

}  // namespace rg
