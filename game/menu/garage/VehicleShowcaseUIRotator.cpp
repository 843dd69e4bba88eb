/*
 * Sets up the garage carousel with the vehicle names and its first button, and on awake hands
 * itself to the menu navigator if there is one.
 */
#include "game/menu/garage/VehicleShowcaseUIRotator.h"

#include "game/menu/garage/GarageVehicles.h"
#include "game/menu/shell/MainMenuUINavigator.h"

namespace rg {

VehicleShowcaseUIRotator::VehicleShowcaseUIRotator() : ShowcaseCarousel(kGarageVehicleNames, kFirstButton) {}

void VehicleShowcaseUIRotator::awake() {
    if (MainMenuUINavigator* navigator = MainMenuUINavigator::Instance(gameObject().engine()))
        navigator->vhRotator = this;
}

}  // namespace rg
