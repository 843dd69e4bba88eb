// MainMenu: the menu scene — the train standing in the valley behind the windows, the camera
// gliding slowly along the line, the top bar, every window and pop-up of the menu, the lit
// stand that shows the equipped rifle or vehicle and the arsenal's carousel of rifles.
//
//   MainMenu
//     Main Camera        the panoramic glide, held facing along the valley; the stand and the
//                        carousel hang under it (see scenes/menu/ShowcaseStand.h)
//     Sun, Environment, Valley, Train       the backdrop (see ValleyBackdrop)
//     EventSystem, Selected Button Manager, Main Menu Navigator
//     Canvas
//       Top Bar                                     (see scenes/menu/TopBar.h)
//       Main Menu, Status Menu, Status Menu - Upgrades, Status Menu - Arsenal, Vehicles Menu,
//       Vehicles Menu - Garage, Vehicles Menu - Repair, Missions Menu      (see scenes/menu/MenuWindows.h)
//       Loading Screen
//       Options Pop-up, Rewards Pop-up, Level Up Pop-up, Confirm Pop-up, Info Pop-up
#pragma once

#include "engine/core/Scene.h"

namespace rg {

inline constexpr const char* kMainMenuSceneName = "MainMenu";

void buildMainMenu(Scene& scene);

}  // namespace rg
