// MenuPlay: the main menu. The player closes whatever pop-up stands in the way (a message, a
// question, the level-up announcement), makes its way to the missions window through the
// windows' own buttons (PLAY, then MISSIONS; the back arrow from anywhere else), and there starts
// the selected mission (MissionsWindowPlay). Before each start it spends its money as the shop
// rules say (ShopPlay). While the loading screen is up it waits.
#pragma once

#include <string>

#include "game/autoplay/MissionsWindowPlay.h"
#include "game/autoplay/ScreenPlay.h"
#include "game/autoplay/ShopPlay.h"

namespace rg {

class GameObject;
class MainMenuUINavigator;

class MenuPlay : public ScreenPlay {
  public:
    static constexpr const char* kSceneName = "MainMenu";
    static constexpr double kWindowPatience = 12.0;
    static constexpr double kLoadingPatience = 40.0;

    const char* name() const override { return "menu"; }
    bool plays(const Scene& active) const override;
    ScreenProgress progress() const override;
    double patience(std::string_view where) const override;
    void step(AutoplayTurn& turn) override;
    void retry() override;
    // Back to the main menu window, where the way to the missions starts again.
    void leave(AutoplayTurn& turn) override;
    // `window="Missions Menu" popup="" | start=tapped energy=9/1 gold=25`
    std::string describe() const override;

  private:
    // The pop-up on top of the window, or null; `name` is what the player calls it.
    GameObject* popupOnTop(const MainMenuUINavigator& nav, const char*& name) const;
    bool loading(const MainMenuUINavigator& nav) const;
    void closePopup(AutoplayTurn& turn, GameObject& popup, const char* name);
    void walkToTheMissions(AutoplayTurn& turn, MainMenuUINavigator& nav);
    void tapWindowButton(AutoplayTurn& turn, GameObject* window, const char* button, const char* why);

    MissionsWindowPlay missions_;
    ShopPlay shop_;
    std::string leavingFrom_;  // the window it is backing out of; empty when it is not
};

}  // namespace rg
