// The main menu's windows, one builder each. Every builder makes its window under the canvas
// with its exact object name, title and controls, hands it to the navigator and returns it.
// A window's own content grows in its builder's file: the missions list in MissionsWindow.cpp,
// the rifles in ArsenalWindow.cpp, and so on; until then a window shows its title and frame.
#pragma once

namespace rg {

class GameObject;
struct ArsenalCarousel;
struct MenuBuild;

GameObject& buildMainMenuWindow(const MenuBuild& menu);  // "Main Menu"
GameObject& buildStatusWindow(const MenuBuild& menu);    // "Status Menu"
GameObject& buildUpgradesWindow(const MenuBuild& menu);  // "Status Menu - Upgrades"
// "Status Menu - Arsenal", which shows and turns the showcase's carousel.
GameObject& buildArsenalWindow(const MenuBuild& menu, const ArsenalCarousel& showcase);
GameObject& buildVehiclesWindow(const MenuBuild& menu);       // "Vehicles Menu"
GameObject& buildGarageWindow(const MenuBuild& menu);         // "Vehicles Menu - Garage"
GameObject& buildRepairWindow(const MenuBuild& menu);         // "Vehicles Menu - Repair"
GameObject& buildMissionsWindow(const MenuBuild& menu);       // "Missions Menu"
GameObject& buildLoadingScreenWindow(const MenuBuild& menu);  // "Loading Screen": covers everything

}  // namespace rg
