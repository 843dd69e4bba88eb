// VehicleShowcaseUIRotator: the garage's vehicle carousel. Its seven children are the showcase
// vehicles, named in the garage list's order; turning the carousel to a position brings that
// vehicle to the front. It keeps the vehicle button last tapped selected.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/menu/arsenal/ShowcaseCarousel.h"

namespace rg {

class VehicleShowcaseUIRotator : public ShowcaseCarousel {
  public:
    static constexpr std::string_view kFirstButton = "Vehicles/sedan Button";  // under the list

    VehicleShowcaseUIRotator();

    // Turns the carousel over a second to position `index`.
    void VehicleIndexChanged(std::int32_t index) { turnTo(index); }
    // The name of the vehicle at the front ("Sedan" .. "Copcar"); outside 0..6 a warning and the
    // empty text.
    std::string_view GetSetGarageLastVehicleName() const { return frontName(); }
    std::string_view GetGarageLastName() const { return frontName(); }

    // Registers as the navigator's vehicle carousel.
    void awake() override;
};

}  // namespace rg
