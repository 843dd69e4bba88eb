// MissionMenu: the success or failure menu at the end of a mission — the mission's figures and
// the ways out of it. Every way out lets go of all holds on game time before the scene changes.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameObject;
class Text;

class MissionMenu : public Component {
  public:
    static constexpr int kDoubleReward = 100;  // money for watching a rewarded video
    static constexpr int kAdPlacement = 0;

    // --- Set in the scene
    Ref<Text> enemyKilled;
    Ref<Text> bulletsFired;
    Ref<Text> damageTaken;
    Ref<Text> totalReward;
    Ref<Text> accuracy;   // the player's hits in percent of their shots ("50%")
    Ref<Text> headShots;  // shots on a head
    Ref<Text> xpEarned;   // experience paid for the mission ("+25 XP")
    Ref<Text> HeadingText;
    Ref<GameObject> doubleRewardButton;

    // Fills the figures from the GameManager: kills and shots in decimal, damage as "37hp", the
    // reward as currency without decimals ("$1,500"), accuracy in whole percent, head-shots, and
    // the experience earned ("+25 XP"); numbers through the culture's formats.
    virtual void Init(bool isSuccess);
    // --- Buttons
    virtual void BtnReplayPressed();  // the same mission again (no energy is spent)
    virtual void BtnNextPressed();    // back to the main menu
    virtual void GunShopPressed();    // the main menu, opened at the arsenal
    virtual void GoToMainMenu();      // the main menu, opened at the missions window
    // A rewarded video for 100 money, paid as it starts; without a video, a message says so.
    virtual void DoubleRewardPressed();

    // Leaves the mission for the main menu opened at the missions window, at normal speed (the
    // end menus' way back, and the briefing's CANCEL).
    static void leaveForMissionsWindow();

    // `heading="Mission Success" kills=3 shots=12 damage=7hp reward=$1,500 accuracy=50% heads=2
    // xp="+25 XP"`
    std::string describe() const override;

  protected:
    // Lets go of every hold on game time (pause, message, slow motion), back to normal speed.
    static void restoreGameSpeed();
};

}  // namespace rg
