// GarageVehicles: the seven vehicles of the garage by name, in the order of its list, of its
// carousel positions and of the stand. A vehicle's key is its name in lower case ("Coupé" is
// "coupé"), and a button's label lowered is the key of the vehicle it stands for.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace rg {

inline constexpr std::array<std::string_view, 7> kGarageVehicleNames = {"Sedan", "SUV",    "Coupé", "Taxi",
                                                                        "Limo",  "Pickup", "Copcar"};
inline constexpr std::string_view kDefaultVehicleKey = "sedan";  // the garage opens on it

// The key of the vehicle a name or a label names: the text in lower case.
std::string vehicleKeyOf(std::string_view text);

}  // namespace rg
