// MenuStorePage: the game's page in the app store, opened from the menu.
#pragma once

namespace rg {

class InfoPopUp;

// Opens the game's store page. Where it opens beside the game (a desktop's browser) or cannot be
// opened, `info`, when there is one, says so; where it comes up over the game, nothing more.
void openMenuStorePage(InfoPopUp* info);

}  // namespace rg
