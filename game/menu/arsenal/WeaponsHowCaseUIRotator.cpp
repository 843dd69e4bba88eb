/*
 * Sets the shared carousel up with the arsenal's rifle keys and first button, and registers it
 * with the navigator, if there is one.
 */
#include "game/menu/arsenal/WeaponsHowCaseUIRotator.h"

#include "game/menu/arsenal/ArsenalRifles.h"
#include "game/menu/shell/MainMenuUINavigator.h"

namespace rg {

WeaponsHowCaseUIRotator::WeaponsHowCaseUIRotator() : ShowcaseCarousel(kArsenalRifleKeys, kFirstButton) {}

void WeaponsHowCaseUIRotator::awake() {
    if (MainMenuUINavigator* navigator = MainMenuUINavigator::Instance(gameObject().engine()))
        navigator->wpRotator = this;
}

}  // namespace rg
