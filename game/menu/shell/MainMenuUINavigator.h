// MainMenuUINavigator: the main menu's window state machine — one window current at a time, a
// two-step history for the top bar's back control, and the camera for each window. Each time a
// window becomes current it says so (windowShown): the stand behind the showcase windows
// (ShowcaseStand), the upgrade showcase and the upgrades window follow from there. It also fronts
// the menu's pop-ups (the shared confirmation, money for a rewarded video, the level-up
// announcement, the options and rewards pop-ups, the store page) and the start of a mission behind
// the loading screen, and holds what the scene sets: the windows, the bar, the pop-ups, the
// stand's parts and the kept angles of the showcase models.
// The scene's single instance; every public operation is bound to a control unless a caller is named.
//
// Back: "Status Menu" and "Vehicles Menu" always lead home to "Main Menu", "Missions Menu" to
// "Status Menu"; every other window goes back to the one shown before it. The back control does
// nothing in "Main Menu", where it is hidden. The system back key first closes the topmost
// pop-up that is open, as its own close or no control would; only with none open does it press
// the back control.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ExpiringSingleton.h"
#include "engine/core/Ref.h"
#include "game/menu/shell/BackClosablePopups.h"
#include "game/menu/shell/WindowShown.h"

namespace rg {

class Button;
class Camera;
class ClipPlayer;
class InfoPopUp;
class ShowcaseCarousel;
class Text;

class MainMenuUINavigator : public ExpiringSingleton<MainMenuUINavigator> {
  public:
    // --- The windows' object names
    static constexpr std::string_view kMainMenu = "Main Menu";
    static constexpr std::string_view kStatusMenu = "Status Menu";
    static constexpr std::string_view kStatusUpgrades = "Status Menu - Upgrades";
    static constexpr std::string_view kArsenalMenu = "Status Menu - Arsenal";
    static constexpr std::string_view kVehiclesMenu = "Vehicles Menu";
    static constexpr std::string_view kVehiclesMenuGarage = "Vehicles Menu - Garage";
    static constexpr std::string_view kVehiclesMenuRepair = "Vehicles Menu - Repair";
    static constexpr std::string_view kMissionsMenu = "Missions Menu";
    static constexpr std::array<std::string_view, 8> kWindowNames = {
        kMainMenu,     kStatusMenu,         kStatusUpgrades,     kArsenalMenu,
        kVehiclesMenu, kVehiclesMenuGarage, kVehiclesMenuRepair, kMissionsMenu};

    static constexpr float kShowcaseFieldOfView = 30.0f;  // degrees, in the windows that show an item
    static constexpr int kRewardedVideoMoney = 100;
    static constexpr int kAdPlacement = 0;
    // Real seconds the loading screen is up, at least, before the mission's scene is built (the
    // build then holds the screen for as long as it takes).
    static constexpr float kLoadingScreenSeconds = 0.5f;
    static constexpr std::string_view kLevelKey = "lvl";  // the last level announced

    // --- The confirmation pop-up (set in the scene)
    Ref<GameObject> confirmWindow;
    Ref<Button> yesButton, noButton;
    Ref<Text> confirmWindowText;
    Ref<Text> confirmWindowTitle;  // optional: the pop-up's title line
    static constexpr std::string_view kConfirmTitle = "Are you sure?";

    // --- The windows (set in the scene)
    Ref<GameObject> mainMenu, statusMenu, statusUpgrades, arsenalMenu, vehiclesMenu, vehiclesMenuRepair,
        vehiclesMenuGarage, missionsMenu;
    Ref<GameObject> missionLoadingScreen;  // shown when a mission starts; the top bar goes with it

    // --- The bar and the pop-ups (set in the scene)
    Ref<GameObject> topBar;
    Ref<GameObject> optionsPop;
    Ref<GameObject> missionReqPop;  // held for the scene
    Ref<GameObject> missionRecPop;  // the mission requirements pop-up, filled by the missions window
    Ref<GameObject> energyPop;      // the energy prompt
    Ref<GameObject> dailyRewardPop;
    std::vector<Ref<GameObject>> dailyRewardMiniPops;
    Ref<GameObject> lvlupPop;
    Ref<InfoPopUp> infoPop;

    // --- History: two steps ago, one step ago, now. All start empty.
    Ref<GameObject> pPreviousActiveWindow, previousActiveWindow, currentActiveWindow;

    // Sent each time a control or a back step has made a window current, its history, camera and
    // back control done (the loading screen of a mission start, and updateWindows called alone,
    // say nothing).
    Event<const WindowShown&> windowShown;

    // --- The stand (set in the scene, driven by ShowcaseStand): a light, the rifles' holder, the
    // plinth, the vehicles' holder. The holders' children are named by rifle key (each with a
    // "player_weapon" child, the part that turns) and by vehicle name (its lower case is the
    // vehicle's key).
    Ref<GameObject> statusLight, statusWeapons, statusBackground, statusVehicles;

    // --- The top bar's back group and its two dividers (set in the scene)
    Ref<GameObject> topbarGC, topBarDivider1, topbarDivider2;

    Ref<GameObject> mainCamObj;  // the object tagged "MainCamera", found at creation

    // The last turn (local angle about the vertical axis, degrees) of the showcase rifle and vehicle.
    float globalYRotWeapon = 0.0f;
    float globalYrotVehicle = 0.0f;

    // What turns in the arsenal, the status window, the garage and the vehicles window.
    Ref<GameObject> _activeWArsenal, _activeWStatus, _activeVGarage, _activeVehicle;
    // Whose turn is being kept: at most one of the four, the one of the current window.
    enum class KeptTurn { None, Status, Arsenal, Garage, VehicleMenu };
    KeptTurn keptTurn = KeptTurn::None;

    // The arsenal's rifle carousel (WeaponsHowCaseUIRotator) and the garage's vehicle carousel
    // (VehicleShowcaseUIRotator); each registers itself.
    Ref<ShowcaseCarousel> wpRotator, vhRotator;

    // --- Windows
    void playButtonPressed();
    void weaponButtonPressed();
    void missionsButtonPressed();
    void arsenalButtonPressed();
    void weaponUpgradesButtonPressed();
    // With `showReqPanel`, the upgrades window opens with its requirements panel (from a
    // mission's requirements); without, as its control opens it.
    void weaponUpgradesButtonPressed(bool showReqPanel);
    void vehiclesButtonPressed();
    void garageButtonPressed();
    void repairButtonPressed();
    // Makes `nextWindow` current: the history, the camera and the back control follow.
    void updateWindows(GameObject* nextWindow);
    void topBarBackButtonPressed();

    // --- The back key (Escape, the phone's back key)
    // Makes `popup` one the back key closes with `close` (what its close or no control does).
    // Pop-ups are added in the order they lie on top of one another, the last on top.
    void addBackClosablePopup(GameObject& popup, std::function<void()> close);
    // Closes the topmost shown pop-up, or with none shown presses the back control if it is shown.
    void backKeyPressed();

    // --- Confirmation (the missions, arsenal and upgrades windows call these; see Confirmation.h)
    // Shows `popupText` with yes and no; without a no action, no just closes it. The yes action
    // closes the pop-up itself (hideConfirmWindow). Each call replaces the previous actions.
    void showConfirmPopup(std::string popupText, std::function<void()> yesButtonAction,
                          std::function<void()> noButtonAction = {});
    // The same under `title` in place of the pop-up's own "Are you sure?".
    void showConfirmPopup(std::string title, std::string popupText, std::function<void()> yesButtonAction,
                          std::function<void()> noButtonAction = {});
    void hideConfirmWindow();
    void noButtonAct();

    // --- Starting a mission: every start from the menu comes through here (MissionStart.h)
    // Starts the selected mission in `scene`, or, when `scene` is empty, in the scene its level
    // key names. False, with nothing spent, when it did not start.
    bool startSelectedMission(std::string_view scene = {});
    // The requirements pop-up's start control: the mission in its own scene.
    void startButtonPressedFromRecPop();

    // --- Rewarded videos (RewardedVideo.h)
    // Plays a rewarded video when one is ready (true), else says "SORRY" / "No Ads Available".
    // The caller pays the reward at once: the game never waits for a video to end.
    bool playRewardedVideo();
    // Money for a rewarded video: 100 at once, or the message when no video is ready.
    void freeGoldButtonPressed();
    void earnGoldButtonPressed();

    // --- The rest
    // The game's page in the app store; where it opens beside the game (a desktop's browser) or
    // cannot be opened, the message pop-up says so (MenuStorePage.h).
    void trophiesButtonPressed();
    void optionsButtonPressed();  // shows or hides the options
    void dailyRewardButtonPressed();
    void showMiniRewardPop(std::int32_t number);  // an index outside the array is ignored
    void startButtonPressed();                    // loads "SampleScene"
    // Turns a showcase transform to the kept angle about the vertical axis.
    void SetWeaponRot(GameObject* objToRotate);
    void SetVehicleRot(GameObject* objToRotate);

    // --- State
    const std::string& currentWindowName() const;  // empty when there is none
    bool tracksStatus() const { return keptTurn == KeptTurn::Status; }
    bool tracksArsenal() const { return keptTurn == KeptTurn::Arsenal; }
    bool tracksGarage() const { return keptTurn == KeptTurn::Garage; }
    bool tracksVehicleMenu() const { return keptTurn == KeptTurn::VehicleMenu; }
    float defaultFieldOfView() const { return defaultFov; }

    void start() override;
    std::string describe() const override;

  protected:
    void onSingletonAwake() override;

  private:
    // Makes `window` current and says so.
    void show(GameObject* window, WindowStep step = WindowStep::Control);
    void TopBarBackStatus(bool state);
    bool IsInGame() const;
    void checkAndShowOrSetLevelUp();
    void fitCamera();
    void rewardedVideoForMoney();

    BackClosablePopups backClosablePopups;

    bool clickedBack = false;          // a back step is being carried out
    Ref<ClipPlayer> mainCamPanoramic;  // the main camera's panoramic glide
    Ref<Camera> mainCamera;
    float defaultFov = 60.0f;  // the main camera's field of view at creation
};

}  // namespace rg
