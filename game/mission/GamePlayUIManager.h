// GamePlayUIManager: the mission's one entry point to its interface layer — the message box, the
// pause menu, the success and failure menus and the occasional request to rate the game.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Engine;

class GameObject;
class MessageUI;

class GamePlayUIManager : public Component {
  public:
    // Settings-store keys: mission scenes started so far, and present once the player chose to rate.
    static constexpr const char* kRateCountKey = "RateFreq";
    static constexpr const char* kRatedKey = "HasRated";
    // The local day (days since 1970) the request to rate last came up.
    static constexpr const char* kRateAskedDayKey = "RateAskedDay";

    // --- Set in the scene
    Ref<GameObject> missionSuccessMenu;  // carries a MissionMenu
    Ref<GameObject> missionFailMenu;     // carries a MissionMenu
    Ref<GameObject> pauseMenu;           // carries a MissionPauseMenu
    Ref<GameObject> messageUI;           // the message box's object
    Ref<MessageUI> message;              // the message box
    Ref<GameObject> rateUsPop;           // carries a RateUsPop

    // An engine's mission interface (the one made last), or null.
    // instance() reads the current engine's.
    static GamePlayUIManager* instance(Engine& engine);
    static GamePlayUIManager* instance();

    // Shows the message box; with pauseGame it holds the game almost still until dismissed.
    // `ret` hears OK (true) or Cancel (false); it may be empty.
    void ShowMessage(const std::string& head, const std::string& cont, bool pauseGame,
                     std::function<void(bool)> ret);
    // The mission ended: the success or failure menu with its figures, and the request to rate the
    // game: only after a success, from the second mission on, at most once a local day, and never
    // again once the player has rated it.
    void ShowGameEndUI(bool isSuccess);
    // The HUD's pause control and the pause menu's resume: the menu follows the pause state.
    void TogglePauseMenuPressed();

    // Whether anything stands over the play: the message box, the pause menu, an end menu, the
    // request to rate, or an advert. While one does, the player's controls reach nothing.
    bool menuShown() const;

    // Counts one more mission scene started, and takes the back key (Escape): it pauses and
    // resumes as the HUD's pause control does while that control is on screen; over a message,
    // an end menu, the request to rate or an advert it does nothing.
    void awake() override;
    // `RateFreq=2 rated=false askedToday=false menu=none` (or menu=pause-menu, ...)
    std::string describe() const override;

    Ref<GameObject> pauseControl;  // the HUD's pause control: Escape works while it is on screen

  private:
    static int today();
    static bool rateRequestDue(bool isSuccess);
    void backPressed();
    static constexpr const char* kPauseMenuName = "pause-menu";
    // What stands over the play, top first: "advert", "message", "rate-us", "fail-menu",
    // "success-menu", kPauseMenuName; empty when nothing does.
    const char* shownMenu() const;
};

}  // namespace rg
