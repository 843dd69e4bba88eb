// The main menu's pop-ups, one builder each, made after the windows so they lie on top of them.
// Every builder hands its pop-up to the navigator and returns it, hidden.
#pragma once

namespace rg {

class GameObject;
struct MenuBuild;

GameObject& buildOptionsPopup(const MenuBuild& menu);  // "Options Pop-up"
GameObject& buildRewardsPopup(const MenuBuild& menu);  // "Rewards Pop-up", with its three cards
GameObject& buildLevelUpPopup(const MenuBuild& menu);  // "Level Up Pop-up"
GameObject& buildRequirementsPopup(
    const MenuBuild& menu);                            // "Requirements Pop-up": the rifle against the mission
GameObject& buildEnergyPopup(const MenuBuild& menu);   // "Energy Pop-up": too little energy for the mission
GameObject& buildConfirmPopup(const MenuBuild& menu);  // "Confirm Pop-up"
GameObject& buildInfoPopup(const MenuBuild& menu);     // "Info Pop-up", above all the others

}  // namespace rg
