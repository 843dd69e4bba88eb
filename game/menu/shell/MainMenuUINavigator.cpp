/*
 * Switches the menu between its windows and remembers two steps of history for the back control.
 * Button handlers go through updateWindows, which moves the current, previous and before-previous
 * windows along, refits the camera and sets the top bar; then windowShown tells listeners. Back
 * steps run through the same method with clickedBack set, which makes it unwind the history
 * instead of extending it. start() must make the main menu current before any other window opens.
 * Pop-ups, confirmation, mission start and rewarded video are handed to helpers with the scene's
 * parts.
 */
#include "game/menu/shell/MainMenuUINavigator.h"

#include <fmt/format.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/SystemActions.h"
#include "engine/render/Camera.h"
#include "game/control/GlobalGameController.h"
#include "game/menu/shell/Confirmation.h"
#include "game/menu/shell/LevelUpAnnouncement.h"
#include "game/menu/shell/MenuStorePage.h"
#include "game/menu/shell/MissionStart.h"
#include "game/menu/shell/RewardedVideo.h"
#include "game/menu/shell/SelectedButtonManager.h"
#include "game/menu/shell/ShowToggle.h"
#include "game/menu/shell/ShowcaseTurn.h"
#include "game/menu/shell/WindowCamera.h"

namespace rg {

namespace {

// currentWindowName returns a reference, so the case without a current window needs a string that
// outlives the call.
const std::string kNoName;

}  // namespace

// --- Creation and frames

void MainMenuUINavigator::onSingletonAwake() {
    if (GameObject* camera = GameObject::findWithTag("MainCamera")) {
        mainCamObj = camera;
        mainCamera = camera->getComponent<Camera>();
        mainCamPanoramic = camera->getComponent<ClipPlayer>();
        // Read before any window refits the camera, so this is the scene's own field of view,
        // which fitCamera hands on as the default.
        if (const Camera* lens = mainCamera.get()) defaultFov = lens->fieldOfView();
    } else {
        log::warn("{}: no object tagged MainCamera; the menu keeps whatever camera draws",
                  gameObject().path());
    }
    backAction().add([this] { backKeyPressed(); }, this);
}

void MainMenuUINavigator::addBackClosablePopup(GameObject& popup, std::function<void()> close) {
    backClosablePopups.add(popup, std::move(close));
}

void MainMenuUINavigator::backKeyPressed() {
    // A shown pop-up uses up the key press, so the window beneath it stays where it is.
    if (backClosablePopups.closeTopmost()) return;
    // Like a finger, the key finds no back control to press while it is hidden (in "Main Menu",
    // and with the whole bar on the loading screen).
    if (const GameObject* back = topbarGC.get(); back && back->activeInHierarchy()) topBarBackButtonPressed();
}

void MainMenuUINavigator::start() {
    setActive(mainMenu, true);
    currentActiveWindow = mainMenu;
    GlobalGameController& game = GlobalGameController::Instance(gameObject().engine());
    // Both flags are cleared as they are used, so the next visit to the menu opens normally. If
    // both are set, the arsenal ends up shown with the missions window as its previous one.
    if (game.openToMainMenu) {
        game.openToMainMenu = false;
        missionsButtonPressed();
    }
    if (game.openToArsenal) {
        game.openToArsenal = false;
        arsenalButtonPressed();
    }
    checkAndShowOrSetLevelUp();
    // updateWindows sets the bar too, but it has not run when neither flag was set.
    TopBarBackStatus(currentWindowName() != kMainMenu);
}

// --- Windows

void MainMenuUINavigator::playButtonPressed() {
    show(statusMenu.get());
}

void MainMenuUINavigator::weaponButtonPressed() {
    show(statusMenu.get());
}

void MainMenuUINavigator::missionsButtonPressed() {
    updateWindows(missionsMenu.get());
    // The keeper is updated between the window switch and the event, which is why this handler
    // does not simply call show(). There may be no keeper.
    if (SelectedButtonManager* keeper = SelectedButtonManager::Instance(gameObject().engine()))
        keeper->ManualUpdate();
    windowShown.invoke({currentWindowName(), WindowStep::Control, {}});
}

void MainMenuUINavigator::arsenalButtonPressed() {
    show(arsenalMenu.get());
}

void MainMenuUINavigator::weaponUpgradesButtonPressed() {
    show(statusUpgrades.get());
}

void MainMenuUINavigator::weaponUpgradesButtonPressed(bool showReqPanel) {
    show(statusUpgrades.get(), showReqPanel ? WindowStep::Requirements : WindowStep::Control);
}

void MainMenuUINavigator::vehiclesButtonPressed() {
    show(vehiclesMenu.get());
}

void MainMenuUINavigator::garageButtonPressed() {
    show(vehiclesMenuGarage.get());
}

void MainMenuUINavigator::repairButtonPressed() {
    show(vehiclesMenuRepair.get());
}

void MainMenuUINavigator::show(GameObject* window, WindowStep step) {
    updateWindows(window);
    // Sent after the switch, so the name is that of the window now current.
    windowShown.invoke({currentWindowName(), step, {}});
}

void MainMenuUINavigator::updateWindows(GameObject* nextWindow) {
    // Forward example: from the main menu to the status window and on to the arsenal leaves
    // arsenal current, status previous and main before that. Back from there makes status current
    // and main previous, and empties the third slot.
    if (!clickedBack) {
        if (GameObject* previous = previousActiveWindow.get()) {
            pPreviousActiveWindow = previous;
            previous->setActive(false);
        }
        previousActiveWindow = currentActiveWindow;
        // Hiding comes before showing, so asking for the window that is already current, or for
        // the previous one, still leaves it shown.
        setActive(currentActiveWindow, false);
        if (nextWindow) nextWindow->setActive(true);
        currentActiveWindow = nextWindow;
    } else {
        if (previousActiveWindow) currentActiveWindow = nextWindow;
        // With no older window the previous one stays as it is, so after stepping back to the main
        // menu it can be both current and previous.
        if (GameObject* older = pPreviousActiveWindow.get()) {
            previousActiveWindow = older;
            older->setActive(false);
        }
        pPreviousActiveWindow.reset();
        // Shown last, because the older window hidden just above may be this same one.
        setActive(currentActiveWindow, true);
    }
    // In a game scene the camera is left alone; only the menu scenes fit it to the window.
    if (!IsInGame()) fitCamera();
    TopBarBackStatus(currentWindowName() != kMainMenu);
    // The flag holds for one switch only; left set, the next forward move would be treated as a
    // step back.
    clickedBack = false;
}

void MainMenuUINavigator::fitCamera() {
    fitWindowCamera(currentWindowName(), mainCamera.get(), mainCamPanoramic.get(), defaultFov);
}

void MainMenuUINavigator::topBarBackButtonPressed() {
    GameObject* leaving = currentActiveWindow.get();
    // The main menu is the root, so there is nothing to go back to.
    if (leaving == mainMenu.get()) return;
    clickedBack = true;
    // The back branch of updateWindows does not hide the window being left, so it is done here.
    if (leaving) leaving->setActive(false);
    if (GameObject* previous = previousActiveWindow.get()) {
        const std::string& name = currentWindowName();
        GameObject* destination = previous;
        // The status and vehicles windows are the top of their branches: back from them is home.
        if (name == kStatusMenu || name == kVehiclesMenu) {
            destination = mainMenu.get();
        } else if (name == kMissionsMenu) {
            // Back from missions leads to the status window even when start() opened missions
            // straight over the main menu and status was never visited.
            destination = statusMenu.get();
        }
        updateWindows(destination);
    }
    // Without a previous window updateWindows is not called, so the flag has to be cleared here as
    // well.
    clickedBack = false;
    TopBarBackStatus(currentWindowName() != kMainMenu);
    // Carries both ends of the step: the window now current and the name of the one left. That
    // name is a view into the window's own string, so a listener that keeps it should copy it.
    windowShown.invoke({currentWindowName(), WindowStep::Back, leaving ? std::string_view(leaving->name()) : ""});
}

void MainMenuUINavigator::SetWeaponRot(GameObject* objToRotate) {
    turnToYaw(objToRotate, globalYRotWeapon);
}

void MainMenuUINavigator::SetVehicleRot(GameObject* objToRotate) {
    turnToYaw(objToRotate, globalYrotVehicle);
}

// --- Confirmation

void MainMenuUINavigator::showConfirmPopup(std::string popupText, std::function<void()> yesButtonAction,
                                           std::function<void()> noButtonAction) {
    showConfirmPopup(std::string(kConfirmTitle), std::move(popupText), std::move(yesButtonAction),
                     std::move(noButtonAction));
}

void MainMenuUINavigator::showConfirmPopup(std::string title, std::string popupText,
                                           std::function<void()> yesButtonAction,
                                           std::function<void()> noButtonAction) {
    // Passing this navigator as owner ties both actions to its lifetime.
    showConfirmation({confirmWindow.get(), confirmWindowTitle.get(), confirmWindowText.get(), yesButton.get(),
                      noButton.get()},
                     std::move(title), std::move(popupText), std::move(yesButtonAction), std::move(noButtonAction),
                     *this);
}

void MainMenuUINavigator::hideConfirmWindow() {
    setActive(confirmWindow, false);
}

void MainMenuUINavigator::noButtonAct() {
    setActive(confirmWindow, false);
}

// --- Mission start, rewards, pop-ups

bool MainMenuUINavigator::startSelectedMission(std::string_view scene) {
    // The rg:: is needed: inside the class the plain name finds the member functions, not the free
    // function that does the work.
    return rg::startSelectedMission(*this, scene);
}

void MainMenuUINavigator::startButtonPressedFromRecPop() {
    startSelectedMission();
}

void MainMenuUINavigator::freeGoldButtonPressed() {
    rewardedVideoForMoney();
}

void MainMenuUINavigator::earnGoldButtonPressed() {
    rewardedVideoForMoney();
}

void MainMenuUINavigator::rewardedVideoForMoney() {
    // The money call is made only when playRewardedVideo reports true; otherwise the balance is
    // not touched here.
    if (playRewardedVideo())
        GlobalGameController::Instance(gameObject().engine()).setMoney(kRewardedVideoMoney);
}

bool MainMenuUINavigator::playRewardedVideo() {
    return rg::playRewardedVideo(kAdPlacement, infoPop.get());
}

void MainMenuUINavigator::trophiesButtonPressed() {
    openMenuStorePage(infoPop.get());
}

void MainMenuUINavigator::optionsButtonPressed() {
    toggleShown(optionsPop.get());
}

void MainMenuUINavigator::dailyRewardButtonPressed() {
    toggleShown(dailyRewardPop.get());
}

void MainMenuUINavigator::showMiniRewardPop(std::int32_t number) {
    toggleShownAt(dailyRewardMiniPops, number);
}

void MainMenuUINavigator::startButtonPressed() {
    SceneManager::of(gameObject().engine()).loadScene("SampleScene");
}

void MainMenuUINavigator::checkAndShowOrSetLevelUp() {
    announceNewLevel(Settings::of(gameObject().engine()), kLevelKey,
                     GlobalGameController::Instance(gameObject().engine()).getCurrentLevel(), lvlupPop.get());
}

// --- Small parts

void MainMenuUINavigator::TopBarBackStatus(bool state) {
    // backKeyPressed reads whether this object is shown, so hiding the back control also switches
    // off the back key for windows.
    setActive(topbarGC, state);
    setActive(topBarDivider1, state);
    setActive(topbarDivider2, state);
}

bool MainMenuUINavigator::IsInGame() const {
    const std::string& scene = SceneManager::of(gameObject().engine()).activeScene().name();
    // Every scene other than these two counts as in game, so a new menu scene must be added here
    // for its camera to be fitted.
    return scene != "IntroScene" && scene != "MainMenu";
}

const std::string& MainMenuUINavigator::currentWindowName() const {
    const GameObject* current = currentActiveWindow.get();
    // With no current window the name is empty and so differs from kMainMenu, which makes the
    // callers show the back control.
    return current ? current->name() : kNoName;
}

std::string MainMenuUINavigator::describe() const {
    auto nameOf = [](const Ref<GameObject>& o) { return o ? o->name() : std::string("none"); };
    return fmt::format("current=\"{}\" previous=\"{}\" beforeThat=\"{}\" weaponYaw={:.1f} vehicleYaw={:.1f}",
                       nameOf(currentActiveWindow), nameOf(previousActiveWindow),
                       nameOf(pPreviousActiveWindow), globalYRotWeapon, globalYrotVehicle);
}

}  // namespace rg
