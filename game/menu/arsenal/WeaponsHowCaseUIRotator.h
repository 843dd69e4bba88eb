// WeaponsHowCaseUIRotator: the arsenal's rifle carousel. Its seven children are the showcase
// rifles, named by key in the arsenal list's order; turning the carousel to a position brings
// that rifle to the front. It keeps the rifle button last tapped selected.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/menu/arsenal/ShowcaseCarousel.h"

namespace rg {

class WeaponsHowCaseUIRotator : public ShowcaseCarousel {
  public:
    static constexpr std::string_view kFirstButton = "Weapons/M24 Button";  // under the list

    WeaponsHowCaseUIRotator();

    // Turns the carousel over a second to position `index`.
    void gunIndexChanged(std::int32_t index) { turnTo(index); }
    // The key of the rifle at the front; outside 0..6 a warning and the empty text.
    std::string_view GetSetArsenalLastWeaponName() const { return frontName(); }
    std::string_view GetArsenalLastWeaponName() const { return frontName(); }

    // Registers as the navigator's rifle carousel.
    void awake() override;
};

}  // namespace rg
