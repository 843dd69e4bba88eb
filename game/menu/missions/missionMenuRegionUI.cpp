/*
 * Asks GlobalDataHandler whether the region's standard missions are locked, sets the cover to
 * match, and only for an open region goes on to show or hide each type button.
 */
#include "game/menu/missions/missionMenuRegionUI.h"

#include "engine/core/GameObject.h"
#include "game/data/GlobalDataHandler.h"

namespace rg {

void missionMenuRegionUI::initRegionalButtons(std::int32_t regionNumber) {
    const GlobalDataHandler& data = GlobalDataHandler::Instance(gameObject().engine());
    const bool regionLocked = data.getMissionTypeLockStatus(regionNumber, "standard");
    // Set both ways, so moving from a locked region to an open one also takes the cover away.
    if (GameObject* cover = lockedImage.get()) cover->setActive(regionLocked);
    if (regionLocked) return;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (GameObject* button = buttons[i].get())
            button->setActive(!data.getMissionTypeLockStatus(regionNumber, kTypes[i]));
    }
}

}  // namespace rg
