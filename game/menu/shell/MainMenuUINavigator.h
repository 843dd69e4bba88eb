// MainMenuUINavigator: the main menu's window state machine — one window current at a time, a
// two-step history for the top bar's back control, the camera for each window, the equipped
// rifle or vehicle on its stand behind the showcase windows (keeping the angle the player turned
// it to), the shared confirmation pop-up, money for a rewarded video, the level-up announcement,
// the options and rewards pop-ups, the store page, and the start of a mission behind the loading
// screen.
// The scene's single instance; every public operation is bound to a control unless a caller is named.
//
// The stand stands behind "Status Menu", "Status Menu - Upgrades", "Vehicles Menu" and
// "Vehicles Menu - Repair" (the vehicle being repaired, wherever the repairs were opened from);
// never behind "Missions Menu", the arsenal or the garage, which show their own.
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

#include "engine/core/ExpiringSingleton.h"
#include "engine/core/Ref.h"

namespace rg {

class Button;
class Camera;
class ClipPlayer;
class InfoPopUp;
class ShowcaseCarousel;
class StatusmenuUpgrades;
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

    // --- The showcase (set in the scene): a light, the rifles' holder, the stand, the vehicles' holder.
    // The holders' children are named by rifle key (each with a "player_weapon" child, the part
    // that turns) and by vehicle name (its lower case is the vehicle's key).
    Ref<GameObject> statusLight, statusWeapons, statusBackground, statusVehicles;

    // --- The top bar's back group and its two dividers (set in the scene)
    Ref<GameObject> topbarGC, topBarDivider1, topbarDivider2;

    Ref<GameObject> mainCamObj;  // the object tagged "MainCamera", found at creation

    // The last turn (local angle about the vertical axis, degrees) of the showcase rifle and vehicle.
    float globalYRotWeapon = 0.0f;
    float globalYrotVehicle = 0.0f;

    // What turns in the arsenal, the status window, the garage and the vehicles window.
    Ref<GameObject> _activeWArsenal, _activeWStatus, _activeVGarage, _activeVehicle;

    // The arsenal's rifle carousel (WeaponsHowCaseUIRotator) and the garage's vehicle carousel
    // (VehicleShowcaseUIRotator); each registers itself.
    Ref<ShowcaseCarousel> wpRotator, vhRotator;

    // --- Windows
    void playButtonPressed();
    void weaponButtonPressed();
    void missionsButtonPressed();
    void arsenalButtonPressed();
    void weaponUpgradesButtonPressed();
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

    // --- Confirmation (the missions, arsenal and upgrades windows call these)
    // Shows `popupText` with yes and no; without a no action, no just closes it. The yes action
    // closes the pop-up itself (hideConfirmWindow). Each call replaces the previous actions.
    void showConfirmPopup(std::string popupText, std::function<void()> yesButtonAction,
                          std::function<void()> noButtonAction = {});
    // The same under `title` in place of the pop-up's own "Are you sure?".
    void showConfirmPopup(std::string title, std::string popupText, std::function<void()> yesButtonAction,
                          std::function<void()> noButtonAction = {});
    void hideConfirmWindow();
    void noButtonAct();

    // --- Starting a mission: every start from the menu comes through here
    // Starts the selected mission in `scene`, or, when `scene` is empty, in the scene its level
    // key names (loadCurrentlySelectedLevel). Nothing is spent and the player stays where they
    // are when the mission has no record, when that scene does not exist (logged, and the message
    // pop-up says so) or when energy is short (the energy prompt opens). Otherwise its energy is
    // spent once (GlobalGameController::spendMissionEnergy), the start jingle plays, the top bar
    // goes and the loading screen becomes the window; the scene is loaded kLoadingScreenSeconds of
    // real time later, so the loading screen is read, and stays on the screen while the mission
    // builds. False when the mission did not start.
    bool startSelectedMission(std::string_view scene = {});
    // The requirements pop-up's start control: the mission in its own scene.
    void startButtonPressedFromRecPop();

    // --- Rewarded videos
    // Plays a rewarded video when one is ready (true), else says "SORRY" / "No Ads Available".
    // The caller pays the reward at once: the game never waits for a video to end.
    bool playRewardedVideo();
    // Money for a rewarded video: 100 at once, or the message when no video is ready.
    void freeGoldButtonPressed();
    void earnGoldButtonPressed();

    // --- The rest
    // The game's page in the app store; where it opens beside the game (a desktop's browser) or
    // cannot be opened, the message pop-up says so.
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
    bool tracksStatus() const { return _statusActive; }
    bool tracksArsenal() const { return _arsenalActive; }
    bool tracksGarage() const { return _garageActive; }
    bool tracksVehicleMenu() const { return _vehicleMenuActive; }
    float defaultFieldOfView() const { return defaultFov; }

    void start() override;
    void update() override;
    std::string describe() const override;

  protected:
    void onSingletonAwake() override;

  private:
    void ShowEquippedWeapon(bool activate);
    void ShowEquippedVehicle(bool activate);
    void DeactivateUnused();
    void CorrectMenuBackButton();
    void TopBarBackStatus(bool state);
    bool IsInGame() const;
    void checkAndShowOrSetLevelUp();
    void fitCamera();
    void showRifleStand();  // the light, the stand and the rifles' holder
    void rewardedVideoForMoney();
    void track(bool& flag);    // sets that showcase flag and clears the other three
    void showArsenalRifles();  // the arsenal's own rifles in place of the stand, at the kept angle
    StatusmenuUpgrades* upgradesWindow() const;  // the upgrades window's root, if it has one
    // The upgrade showcase takes the camera to the rifle and the first upgrade button is pressed.
    void focusUpgradeShowcase();
    void showGarageVehicles();  // the garage's own vehicles in place of the stand, at the kept angle
    Routine loadMissionAfterTheLoadingScreen(std::string scene);
    void loadMission(std::string scene);

    struct ClosablePopup {
        Ref<GameObject> popup;
        std::function<void()> close;
    };
    std::vector<ClosablePopup> backClosablePopups;  // bottom to top

    bool clickedBack = false;          // a back step is being carried out
    Ref<ClipPlayer> mainCamPanoramic;  // the main camera's panoramic glide
    Ref<Camera> mainCamera;
    float defaultFov = 60.0f;  // the main camera's field of view at creation
    bool _statusActive = false, _arsenalActive = false, _garageActive = false, _vehicleMenuActive = false;
};

}  // namespace rg
