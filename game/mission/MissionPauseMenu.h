// MissionPauseMenu: the menu over a paused mission. It shares the end menus' replay, gun shop and
// main-menu buttons; its "next" resumes the game and its reward button opens the store page.
#pragma once

#include "game/mission/MissionMenu.h"

namespace rg {

class MissionPauseMenu : public MissionMenu {
  public:
    void Init(bool isSuccess) override;   // only hides the double-reward button
    void BtnNextPressed() override;       // resumes through GamePlayUIManager
    void DoubleRewardPressed() override;  // this game's page in the app store

    std::string describe() const override;  // `paused=true`
};

}  // namespace rg
