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
#include "game/menu/arsenal/GunVisualUpgrader.h"
#include "game/menu/arsenal/ShowcaseCarousel.h"
#include "game/menu/arsenal/StatusmenuUpgrades.h"
#include "game/menu/arsenal/UpgradeShowcase.h"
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
// The windows behind which the equipped rifle or vehicle may stand.
constexpr std::array<std::string_view, 4> kShowcaseWindows = {
    MainMenuUINavigator::kStatusMenu, MainMenuUINavigator::kArsenalMenu, MainMenuUINavigator::kVehiclesMenu,
    MainMenuUINavigator::kVehiclesMenuGarage};

template <std::size_t N>
bool isOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Copies the angle about the vertical axis of `object`'s local rotation, degrees, into `yaw`;
// with no object the angle kept so far stays.
void keepYaw(const Ref<GameObject>& object, float& yaw) {
    if (const GameObject* o = object.get()) yaw = o->transform().localEulerAngles().y;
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
    if (GameObject* rifles = statusWeapons.get(); rifles && !rifles->getComponent<UpgradeShowcase>())
        rifles->addComponent<UpgradeShowcase>();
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
    if (const GameObject* missions = missionsMenu.get(); missions && missions->activeInHierarchy()) {
        setActive(statusWeapons, true);
        setActive(statusBackground, true);
    }
}

void MainMenuUINavigator::update() {
    if (_statusActive) keepYaw(_activeWStatus, globalYRotWeapon);
    if (_vehicleMenuActive) keepYaw(_activeVehicle, globalYrotVehicle);
    if (_arsenalActive) keepYaw(_activeWArsenal, globalYRotWeapon);
    if (_garageActive) keepYaw(_activeVGarage, globalYrotVehicle);
}

// --- Windows

void MainMenuUINavigator::playButtonPressed() {
    updateWindows(statusMenu.get());
    ShowEquippedWeapon(true);
    _statusActive = true;
}

void MainMenuUINavigator::weaponButtonPressed() {
    updateWindows(statusMenu.get());
    track(_statusActive);
    ShowEquippedWeapon(true);
}

void MainMenuUINavigator::missionsButtonPressed() {
    updateWindows(missionsMenu.get());
    if (SelectedButtonManager* keeper = SelectedButtonManager::Instance()) keeper->ManualUpdate();
}

void MainMenuUINavigator::arsenalButtonPressed() {
    updateWindows(arsenalMenu.get());
    showArsenalRifles();
}

void MainMenuUINavigator::showArsenalRifles() {
    ShowEquippedVehicle(false);
    ShowEquippedWeapon(false);
    track(_arsenalActive);
    // The rifle at the carousel's front is the one whose angle is kept.
    if (const ShowcaseCarousel* carousel = wpRotator.get()) {
        if (GameObject* front = carousel->frontTurningPart()) _activeWArsenal = front;
    }
    SetWeaponRot(_activeWArsenal.get());
}

void MainMenuUINavigator::weaponUpgradesButtonPressed() {
    updateWindows(statusUpgrades.get());
    if (StatusmenuUpgrades* window = upgradesWindow()) window->unDisplayReqPanel();
    showRifleStand();
    ShowEquippedWeapon(true);
    focusUpgradeShowcase();
}

void MainMenuUINavigator::weaponUpgradesButtonPressed(bool showReqPanel) {
    showRifleStand();
    ShowEquippedWeapon(true);
    updateWindows(statusUpgrades.get());
    if (StatusmenuUpgrades* window = upgradesWindow(); window && showReqPanel) window->displayReqPanel();
    focusUpgradeShowcase();
}

StatusmenuUpgrades* MainMenuUINavigator::upgradesWindow() const {
    const GameObject* window = statusUpgrades.get();
    return window ? window->getComponent<StatusmenuUpgrades>() : nullptr;
}

void MainMenuUINavigator::focusUpgradeShowcase() {
    UpgradeShowcase* showcase = UpgradeShowcase::Instance();
    if (!showcase) return;
    showcase->EnteringThisMenu();
    if (Button* first = showcase->currentB.get()) first->press();
}

void MainMenuUINavigator::showRifleStand() {
    setActive(statusWeapons, true);
    setActive(statusLight, true);
    setActive(statusBackground, true);
}

void MainMenuUINavigator::vehiclesButtonPressed() {
    updateWindows(vehiclesMenu.get());
    track(_vehicleMenuActive);
    ShowEquippedVehicle(true);
}

void MainMenuUINavigator::garageButtonPressed() {
    updateWindows(vehiclesMenuGarage.get());
    showGarageVehicles();
}

void MainMenuUINavigator::showGarageVehicles() {
    ShowEquippedWeapon(false);
    ShowEquippedVehicle(false);
    track(_garageActive);
    // The vehicle at the carousel's front is the one whose angle is kept.
    if (const ShowcaseCarousel* carousel = vhRotator.get()) {
        if (GameObject* front = carousel->frontTurningPart()) _activeVGarage = front;
    }
    SetVehicleRot(_activeVGarage.get());
}

void MainMenuUINavigator::repairButtonPressed() {
    updateWindows(vehiclesMenuRepair.get());
    // The vehicle being repaired stands behind the window, also when the garage, which shows its
    // own vehicles instead, opened it.
    setActive(statusWeapons, false);
    setActive(statusBackground, true);
    setActive(statusLight, true);
    setActive(statusVehicles, true);
    DeactivateUnused();
}

void MainMenuUINavigator::track(bool& flag) {
    _statusActive = _arsenalActive = _garageActive = _vehicleMenuActive = false;
    flag = true;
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
    ShowEquippedWeapon(false);
    ShowEquippedVehicle(false);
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
    CorrectMenuBackButton();
}

void MainMenuUINavigator::CorrectMenuBackButton() {
    const std::string& name = currentWindowName();
    TopBarBackStatus(name != kMainMenu);
    if (name == kArsenalMenu) {
        showArsenalRifles();
    } else {
        ShowEquippedWeapon(true);
        _arsenalActive = false;
    }
    if (name == kVehiclesMenuGarage) {
        showGarageVehicles();
    } else {
        // The arsenal shows its own rifles: the row above has just cleared the stand for them.
        if (name != kArsenalMenu) ShowEquippedVehicle(true);
        _garageActive = false;
    }
    if (name == kStatusMenu) {
        ShowEquippedWeapon(true);
        if (UpgradeShowcase* showcase = UpgradeShowcase::Instance()) showcase->_alreadySet = false;
        track(_statusActive);
        SetWeaponRot(_activeWStatus.get());
    } else {
        _statusActive = false;
    }
    if (name == kVehiclesMenu) {
        ShowEquippedVehicle(true);
        SetVehicleRot(_activeVehicle.get());
        track(_vehicleMenuActive);
    } else {
        _vehicleMenuActive = false;
    }
    if (UpgradeShowcase* showcase = UpgradeShowcase::Instance()) {
        if (name == kStatusUpgrades) {
            showcase->EnteringThisMenu();
        } else {
            showcase->ResetCameraSettings();
        }
    }
}

// --- The showcase

void MainMenuUINavigator::ShowEquippedWeapon(bool activate) {
    if (isOneOf(currentWindowName(), kShowcaseWindows)) {
        if (activate) setActive(statusVehicles, false);
        setActive(statusLight, activate);
        setActive(statusBackground, activate);
        setActive(statusWeapons, activate);
    }
    DeactivateUnused();
}

void MainMenuUINavigator::ShowEquippedVehicle(bool activate) {
    if (isOneOf(currentWindowName(), kShowcaseWindows)) {
        if (activate) setActive(statusWeapons, false);
        setActive(statusBackground, activate);
        setActive(statusLight, activate);
        setActive(statusVehicles, activate);
    }
    DeactivateUnused();
}

void MainMenuUINavigator::DeactivateUnused() {
    const GlobalDataHandler& data = GlobalDataHandler::Instance();
    if (const GameObject* rifles = statusWeapons.get()) {
        const std::string key = data.getEquippedWeapnKey().value_or("");
        const auto& state = GlobalGameController::Instance().equippedWeaponState;
        for (GameObject& rifle : rifles->children()) {
            const bool equipped = rifle.name() == key;
            rifle.setActive(equipped);
            if (!equipped) continue;
            if (GunVisualUpgrader* pieces = rifle.getComponent<GunVisualUpgrader>(); pieces && state)
                pieces->updateGunWithUpgrades(state->myUpgradeStatus);
            _activeWStatus = rifle.find("player_weapon");
        }
    }
    if (const GameObject* vehicles = statusVehicles.get()) {
        const std::string key = data.getEquippedCarKey().value_or("");
        for (GameObject& vehicle : vehicles->children()) {
            const bool equipped = lowerCase(vehicle.name()) == key;
            vehicle.setActive(equipped);
            if (equipped) _activeVehicle = vehicle;
        }
    }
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
