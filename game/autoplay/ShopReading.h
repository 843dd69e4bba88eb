// ShopReading: the shop as the autoplay player reads it off the menus — its money, the rifles of
// the arsenal with their prices, statistics, steps and bought levels, the equipped rifle and what
// the selected mission asks. It only reads the game.
#pragma once

#include "game/autoplay/SpendingPlan.h"

namespace rg {

ShopState readShop();

}  // namespace rg
