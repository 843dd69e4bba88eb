#include "game/menu/shell/MainMenuUINavigator.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/SystemActions.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/control/GlobalGameController.h"
#include "game/control/StorePage.h"
#include "game/data/GlobalDataHandler.h"
#include "game/menu/shell/InfoPopUp.h"
#include "game/menu/shell/SelectedButtonManager.h"
#include "game/menu/shell/ShowToggle.h"
#include "kits/ads/AdsService.h"

namespace rg {

namespace {

// The windows that zoom the camera in on the stand and hold it still.
constexpr std::array<std::string_view, 5> kZoomedWindows = {
    MainMenuUINavigator::kVehiclesMenu, MainMenuUINavigator::kStatusMenu,
    MainMenuUINavigator::kStatusUpgrades, MainMenuUINavigator::kArsenalMenu,
    MainMenuUINavigator::kVehiclesMenuRepair};

template <std::size_t N>
bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void turnTo(GameObject* object, float yaw) {
    if (!object) return;
    Transform& t = object->transform();
    const glm::vec3 euler = t.localEulerAngles();
    t.setLocalEulerAngles({euler.x, yaw, euler.z});
}

const std::string kNoName;

}  // namespace

// --- Creation and frames

void MainMenuUINavigator::onSingletonAwake() {
    if (GameObject* camera = GameObject::findWithTag("MainCamera")) {
        mainCamObj = camera;
        mainCamera = camera->getComponent<Camera>();
        mainCamPanoramic = camera->getComponent<ClipPlayer>();
        if (const Camera* lens = mainCamera.get()) defaultFov = lens->fieldOfView();
    } else {
        log::warn("{}: no object tagged MainCamera; the menu keeps whatever camera draws",
                  gameObject().path());
    }
    backAction().add([this] { backKeyPressed(); }, this);
}

void MainMenuUINavigator::addBackClosablePopup(GameObject& popup, std::function<void()> close) {
    backClosablePopups.push_back({popup, std::move(close)});
}

void MainMenuUINavigator::backKeyPressed() {
    for (auto it = backClosablePopups.rbegin(); it != backClosablePopups.rend(); ++it) {
        const GameObject* popup = it->popup.get();
        if (!popup || !popup->activeInHierarchy()) continue;
        if (it->close) it->close();
        return;
    }
    // Like a finger, the key finds no back control to press while it is hidden (in "Main Menu",
    // and with the whole bar on the loading screen).
    if (const GameObject* back = topbarGC.get(); back && back->activeInHierarchy()) topBarBackButtonPressed();
}

void MainMenuUINavigator::start() {
    setActive(mainMenu, true);
    currentActiveWindow = mainMenu;
    GlobalGameController& game = GlobalGameController::Instance();
    if (game.openToMainMenu) {
        game.openToMainMenu = false;
        missionsButtonPressed();
    }
    if (game.openToArsenal) {
        game.openToArsenal = false;
        arsenalButtonPressed();
    }
    checkAndShowOrSetLevelUp();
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
    if (SelectedButtonManager* keeper = SelectedButtonManager::Instance()) keeper->ManualUpdate();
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
    windowShown.invoke({currentWindowName(), step, {}});
}

void MainMenuUINavigator::updateWindows(GameObject* nextWindow) {
    if (!clickedBack) {
        if (GameObject* previous = previousActiveWindow.get()) {
            pPreviousActiveWindow = previous;
            previous->setActive(false);
        }
        previousActiveWindow = currentActiveWindow;
        setActive(currentActiveWindow, false);
        if (nextWindow) nextWindow->setActive(true);
        currentActiveWindow = nextWindow;
    } else {
        if (previousActiveWindow) currentActiveWindow = nextWindow;
        if (GameObject* older = pPreviousActiveWindow.get()) {
            previousActiveWindow = older;
            older->setActive(false);
        }
        pPreviousActiveWindow.reset();
        setActive(currentActiveWindow, true);
    }
    if (!IsInGame()) fitCamera();
    TopBarBackStatus(currentWindowName() != kMainMenu);
    clickedBack = false;
}

void MainMenuUINavigator::fitCamera() {
    const std::string& name = currentWindowName();
    const bool zoomed = isOneOf(name, kZoomedWindows);
    if (Camera* lens = mainCamera.get()) lens->setFieldOfView(zoomed ? kShowcaseFieldOfView : defaultFov);
    if (ClipPlayer* panorama = mainCamPanoramic.get()) {
        panorama->setEnabled(!zoomed && name != kMissionsMenu);
    }
}

void MainMenuUINavigator::topBarBackButtonPressed() {
    GameObject* leaving = currentActiveWindow.get();
    if (leaving == mainMenu.get()) return;
    clickedBack = true;
    if (leaving) leaving->setActive(false);
    if (GameObject* previous = previousActiveWindow.get()) {
        const std::string& name = currentWindowName();
        GameObject* destination = previous;
        // The status and vehicles windows are the top of their branches: back from them is home.
        if (name == kStatusMenu || name == kVehiclesMenu) {
            destination = mainMenu.get();
        } else if (name == kMissionsMenu) {
            destination = statusMenu.get();
        }
        updateWindows(destination);
    }
    clickedBack = false;
    TopBarBackStatus(currentWindowName() != kMainMenu);
    windowShown.invoke({currentWindowName(), WindowStep::Back, leaving ? std::string_view(leaving->name()) : ""});
}

void MainMenuUINavigator::SetWeaponRot(GameObject* objToRotate) {
    turnTo(objToRotate, globalYRotWeapon);
}

void MainMenuUINavigator::SetVehicleRot(GameObject* objToRotate) {
    turnTo(objToRotate, globalYrotVehicle);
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
    setActive(confirmWindow, true);
    if (Text* heading = confirmWindowTitle.get()) heading->setText(std::move(title));
    Button* yes = yesButton.get();
    Button* no = noButton.get();
    if (yes) {
        yes->onClick().removeAllListeners();
        if (yesButtonAction) yes->onClick().add(std::move(yesButtonAction), this);
    }
    if (no) {
        no->onClick().removeAllListeners();
        if (noButtonAction) {
            no->onClick().add(std::move(noButtonAction), this);
        } else {
            no->onClick().add([this] { noButtonAct(); }, this);
        }
    }
    if (Text* text = confirmWindowText.get()) text->setText(std::move(popupText));
}

void MainMenuUINavigator::hideConfirmWindow() {
    setActive(confirmWindow, false);
}

void MainMenuUINavigator::noButtonAct() {
    setActive(confirmWindow, false);
}

// --- Mission start, rewards, pop-ups

bool MainMenuUINavigator::startSelectedMission(std::string_view scene) {
    GlobalGameController& game = GlobalGameController::Instance();
    const std::shared_ptr<const LevelModel> mission = game.selectedLevel;
    if (!mission) {
        log::warn("{}: mission {} has no record; nothing to start", gameObject().path(),
                  game.getSelectedLevel());
        return false;
    }
    std::string sceneName = scene.empty() ? game.sceneForSelectedLevel() : std::string(scene);
    if (!SceneManager::hasScene(sceneName)) {
        log::error("{}: mission {} cannot start: there is no scene \"{}\"; nothing was spent",
                   gameObject().path(), game.getSelectedLevel(), sceneName);
        if (InfoPopUp* info = infoPop.get())
            info->initWithMessage("NOT AVAILABLE", "This mission cannot be played yet. Nothing was spent.",
                                  {});
        return false;
    }
    if (!game.isEnoughEnergy(mission->energyRequired)) {
        setActive(energyPop, true);
        return false;
    }
    game.spendMissionEnergy(mission->energyRequired);
    SoundManager& sound = SoundManager::Instance();
    sound.PlaySfx(sound.afterStartMenu);
    setActive(topBar, false);
    updateWindows(missionLoadingScreen.get());
    startRoutine(loadMissionAfterTheLoadingScreen(scene.empty() ? std::string() : std::move(sceneName)));
    return true;
}

Routine MainMenuUINavigator::loadMissionAfterTheLoadingScreen(std::string scene) {
    co_await realSeconds(kLoadingScreenSeconds);
    loadMission(std::move(scene));
}

void MainMenuUINavigator::loadMission(std::string scene) {
    if (scene.empty()) {
        GlobalGameController::Instance().loadCurrentlySelectedLevel();
    } else {
        SceneManager::loadScene(scene);
    }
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
    if (playRewardedVideo()) GlobalGameController::Instance().setMoney(kRewardedVideoMoney);
}

bool MainMenuUINavigator::playRewardedVideo() {
    AdsService* ads = AdsService::sharedInstance();
    if (!ads || !ads->isRewardedVideoAvailable(kAdPlacement)) {
        if (InfoPopUp* info = infoPop.get()) info->initWithMessage("SORRY", "No Ads Available", {});
        return false;
    }
    ads->showRewardedVideo(kAdPlacement);
    ads->requestRewardedVideo(kAdPlacement);
    return true;
}

void MainMenuUINavigator::trophiesButtonPressed() {
    const bool opened = openStorePage();
    if (opened && !linksOpenBesideTheGame()) return;  // the store comes up over the game
    if (InfoPopUp* info = infoPop.get()) {
        info->initWithMessage("STORE PAGE",
                              opened ? "The game's page in the Google Play store is open in your browser."
                                     : "The game's store page could not be opened on this device.",
                              {});
    }
}

void MainMenuUINavigator::optionsButtonPressed() {
    toggleShown(optionsPop.get());
}

void MainMenuUINavigator::dailyRewardButtonPressed() {
    toggleShown(dailyRewardPop.get());
}

void MainMenuUINavigator::showMiniRewardPop(std::int32_t number) {
    if (number < 0 || static_cast<std::size_t>(number) >= dailyRewardMiniPops.size()) return;
    toggleShown(dailyRewardMiniPops[static_cast<std::size_t>(number)].get());
}

void MainMenuUINavigator::startButtonPressed() {
    SceneManager::loadScene("SampleScene");
}

void MainMenuUINavigator::checkAndShowOrSetLevelUp() {
    Settings& settings = Settings::instance();
    const std::int32_t level = GlobalGameController::Instance().getCurrentLevel();
    const bool known = settings.hasKey(kLevelKey);
    if (known && settings.getInt(kLevelKey) >= level) return;
    if (known) setActive(lvlupPop, true);
    settings.setInt(kLevelKey, level);
}

// --- Small parts

void MainMenuUINavigator::TopBarBackStatus(bool state) {
    setActive(topbarGC, state);
    setActive(topBarDivider1, state);
    setActive(topbarDivider2, state);
}

bool MainMenuUINavigator::IsInGame() const {
    const std::string& scene = SceneManager::activeScene().name();
    return scene != "IntroScene" && scene != "MainMenu";
}

const std::string& MainMenuUINavigator::currentWindowName() const {
    const GameObject* current = currentActiveWindow.get();
    return current ? current->name() : kNoName;
}

std::string MainMenuUINavigator::describe() const {
    auto nameOf = [](const Ref<GameObject>& o) { return o ? o->name() : std::string("none"); };
    return fmt::format("current=\"{}\" previous=\"{}\" beforeThat=\"{}\" weaponYaw={:.1f} vehicleYaw={:.1f}",
                       nameOf(currentActiveWindow), nameOf(previousActiveWindow),
                       nameOf(pPreviousActiveWindow), globalYRotWeapon, globalYrotVehicle);
}

}  // namespace rg
