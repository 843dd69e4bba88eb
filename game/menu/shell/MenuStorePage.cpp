/*
 * Tries to open the store page, then stays silent or fills one of two messages, depending on
 * whether it opened and whether links open beside the game.
 */
#include "game/menu/shell/MenuStorePage.h"

#include "engine/core/SystemActions.h"
#include "game/control/StorePage.h"
#include "game/menu/shell/InfoPopUp.h"

namespace rg {

void openMenuStorePage(InfoPopUp* info) {
    const bool opened = openStorePage();
    // A failed opening never returns here, so it reaches the message.
    if (opened && !linksOpenBesideTheGame()) return;  // the store comes up over the game
    if (info) {
        info->initWithMessage("STORE PAGE",
                              opened ? "The game's page in the Google Play store is open in your browser."
                                     : "The game's store page could not be opened on this device.",
                              {});
    }
}

}  // namespace rg
