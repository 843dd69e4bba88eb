// VehicleModel: the seven vehicles of the garage, low-poly and recognisable at a glance on the
// menu stand, facing +Z with their wheels on y = 0 (about 4.5 long; the limo 7).
//
//   <Name>/{body, windows, headlights, taillights,
//           wheel_front_left, wheel_front_right, wheel_rear_left, wheel_rear_right}
//   Taxi/roof_sign   Copcar/light_bar   Pickup/bed   SUV/spare_wheel
//
// The root is named by the vehicle's display name ("Coupé"), whose lower-case form is its key
// ("coupé"). Each wheel's origin is its axle's centre, so turning it about its local X spins it
// in place. Left is -X.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"

namespace rg {

// In carousel order; the i-th key is the lower-case form of the i-th name.
inline constexpr std::array<std::string_view, 7> kVehicleNames = {"Sedan", "SUV",    "Coupé", "Taxi",
                                                                  "Limo",  "Pickup", "Copcar"};
inline constexpr std::array<std::string_view, 7> kVehicleKeys = {"sedan", "suv",    "coupé", "taxi",
                                                                 "limo",  "pickup", "copcar"};

// The display name of vehicle `key` ("coupé" -> "Coupé"); empty for a key that is not a vehicle.
std::string_view vehicleName(std::string_view key);

// Builds vehicle `key` under `parent`; an unknown key builds nothing and returns null.
GameObject* buildVehicle(std::string_view key, Transform* parent = nullptr);

}  // namespace rg
