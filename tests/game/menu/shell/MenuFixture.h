// MenuFixture: the game started on the shipped data (as in the control tests), then a small
// "MainMenu" scene with the navigator and every object it drives: the camera with its panoramic
// glide, the windows, the top bar's back group, the pop-ups and the showcase holders.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SimulatedAudioBackend.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/menu/shell/InfoPopUp.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/MenuCameraFix.h"
#include "game/menu/shell/OptionsMenuCell.h"
#include "game/menu/shell/OptionsMenuUI.h"
#include "scenes/models/CameraPan.h"
#include "tests/game/control/StartedGame.h"

namespace rg::testing {

// Wires a hand-built menu into the navigator's fields and gives tests short ways to look at it.
// SetUp starts the game; openMenu then registers the scenes, waits for the data, loads the menu
// and runs one frame. After that nav(), camera() and the other helpers find things by path or
// through the navigator's instance, so they need openMenu to have run. Derived fixtures add to the
// scene through extendMenu, which is called once buildMenu is done and can therefore rely on every
// object made there.
class MenuFixture : public StartedGame {
  protected:
    // Set on the camera in buildMenu and visible to derived tests, so a check of the field of view
    // need not repeat the number.
    static constexpr float kDefaultFov = 45.0f;
    static constexpr float kGlideTravel = 3.0f;    // the panoramic glide's units either side
    static constexpr float kGlideSeconds = 40.0f;  // and its time there and back

    void SetUp() override {
        StartedGame::SetUp();
        hearTheBuiltSounds();
    }

    // Loads the start-up scene until the data is in, then the menu; `beforeMenu` runs in between
    // (to set the controller's requests, the stored level, ...).
    MainMenuUINavigator& openMenu(const std::function<void()>& beforeMenu = {}) {
        installUi(runner->engine());
        // The builder runs when the menu is loaded, not here, so it sees whatever beforeMenu has
        // prepared. It captures the fixture because extendMenu is virtual.
        runner->registerScene("MainMenu", 1, [this](Scene& scene) {
            buildMenu(scene);
            extendMenu();
        });
        // An empty scene, so that a load of this name has something registered and builds nothing.
        runner->registerScene("SampleScene", 99, [](Scene&) {});
        loaded();
        // An empty std::function throws when called, and the default argument is empty.
        if (beforeMenu) beforeMenu();
        runner->loadScene("MainMenu");
        // One frame after the load request, so the caller receives a menu that has already had its
        // first update.
        runner->step();
        return *MainMenuUINavigator::Instance();
    }

    // Throws instead of returning null, so a mistyped path fails the test with the path in the
    // message and the other helpers can dereference the result.
    GameObject& object(const std::string& path) {
        GameObject* found = runner->find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    MainMenuUINavigator& nav() { return *MainMenuUINavigator::Instance(); }
    std::string current() { return nav().currentWindowName(); }
    Camera& camera() { return *object("Main Camera").getComponent<Camera>(); }
    ClipPlayer& panorama() { return *object("Main Camera").getComponent<ClipPlayer>(); }
    // Asks for the state in the hierarchy: an active object under a hidden parent counts as not
    // shown.
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }

    // Fixtures of the windows add their content to the small menu here, as it is built.
    virtual void extendMenu() {}

  private:
    // Hands back the object it was given, so a create call can be wrapped in it and still be
    // assigned or used as a parent.
    static GameObject& hidden(GameObject& o) {
        o.setActive(false);
        return o;
    }

    static void buildMenu(Scene&) {
        GameObject& cameraObject = createGameObject("Main Camera");
        cameraObject.setTag("MainCamera");
        // The camera has to be turned before the clip below is made, because the glide's direction
        // is taken from its right vector at that moment.
        cameraObject.transform().setEulerAngles(MenuCameraFix::kHeldAngles);
        cameraObject.addComponent<Camera>().setFieldOfView(kDefaultFov);
        // The clip is laid out from the camera's present position and right vector. One loop takes
        // 40 s and reaches 3 units to either side, so a quarter of it, 10 s, ends 3 units to the
        // right.
        cameraObject
            .addComponent<ClipPlayer>(cameraGlideClip(cameraObject.transform().position(),
                                                      cameraObject.transform().right(), kGlideTravel, kGlideSeconds),
                                      ClipWrap::Loop)
            .play();
        createGameObject("EventSystem").addComponent<EventSystem>();

        GameObject& canvas = createCanvas("Canvas");
        // Windows start hidden, which leaves it to the navigator to show the first one.
        auto window = [&canvas](std::string_view name) {
            return &hidden(createUiObject(std::string(name), canvas));
        };
        GameObject& navigatorObject = createGameObject("Navigator");
        navigatorObject.addComponent<MenuCameraFix>().cameraGO = cameraObject;
        MainMenuUINavigator& n = navigatorObject.addComponent<MainMenuUINavigator>();
        // The names come from the navigator's own constants, so the objects keep matching the
        // names it uses.
        n.mainMenu = window(MainMenuUINavigator::kMainMenu);
        n.statusMenu = window(MainMenuUINavigator::kStatusMenu);
        n.statusUpgrades = window(MainMenuUINavigator::kStatusUpgrades);
        n.arsenalMenu = window(MainMenuUINavigator::kArsenalMenu);
        n.vehiclesMenu = window(MainMenuUINavigator::kVehiclesMenu);
        n.vehiclesMenuGarage = window(MainMenuUINavigator::kVehiclesMenuGarage);
        n.vehiclesMenuRepair = window(MainMenuUINavigator::kVehiclesMenuRepair);
        n.missionsMenu = window(MainMenuUINavigator::kMissionsMenu);
        n.missionLoadingScreen = window("Loading Screen");

        // Unlike the windows, the bar and its parts start active.
        GameObject& bar = createUiObject("Top Bar", canvas);
        n.topBar = bar;
        n.topbarGC = createUiObject("Back", bar);
        n.topBarDivider1 = createUiObject("Divider 1", bar);
        n.topbarDivider2 = createUiObject("Divider 2", bar);

        GameObject& options = *window("Options");
        n.optionsPop = options;
        OptionsMenuUI& optionsUi = options.addComponent<OptionsMenuUI>();
        // Each row is an object with "Yes" and "No" children; the option tests reach the buttons
        // by those names, as in "Canvas/Options/Music/Yes".
        auto row = [&options](const char* name) {
            GameObject& o = createUiObject(name, options);
            OptionsMenuCell& cell = o.addComponent<OptionsMenuCell>();
            cell.yesButton = createUiObject("Yes", o).addComponent<Button>();
            cell.noButton = createUiObject("No", o).addComponent<Button>();
            return Ref<OptionsMenuCell>(cell);
        };
        // Braced lists are evaluated from left to right, so the rows are also created under the
        // pop-up in this order. The tests pair them with the keys music, audio, notifs, blood and
        // graphics.
        optionsUi.allCells = {row("Music"), row("Audio"), row("Notifs"), row("Blood"), row("Graphics")};
        // Kept out of allCells: this row stands for advert consent, which is stored as the
        // presence of a key and not as a number.
        optionsUi.adsConsentCell = row("Ads");
        n.dailyRewardPop = window("Rewards");
        n.dailyRewardMiniPops = {window("Reward 0"), window("Reward 1")};
        n.lvlupPop = window("Level Up");
        GameObject& info = *window("Info");
        InfoPopUp& infoPop = info.addComponent<InfoPopUp>();
        infoPop.headingLbl = createUiObject("Heading", info).addComponent<Text>();
        infoPop.messageLbl = createUiObject("Message", info).addComponent<Text>();
        // The navigator is given the component here, whereas the options and confirm fields take
        // the window object.
        n.infoPop = infoPop;
        GameObject& confirm = *window("Confirm");
        n.confirmWindow = confirm;
        n.yesButton = createUiObject("Yes", confirm).addComponent<Button>();
        n.noButton = createUiObject("No", confirm).addComponent<Button>();
        n.confirmWindowText = createUiObject("Text", confirm).addComponent<Text>();

        // Rifles named by key (one in the wrong case), vehicles by display name.
        GameObject& showcase = createGameObject("Showcase");
        n.statusLight = hidden(createGameObject("Status Light", &showcase.transform()));
        n.statusBackground = hidden(createGameObject("Status Background", &showcase.transform()));
        // The holder and each rifle in it are hidden separately, so showing one rifle takes both
        // to be active.
        GameObject& rifles = hidden(createGameObject("Status Weapons", &showcase.transform()));
        n.statusWeapons = rifles;
        // Two of the keys differ only in case, so a lookup that ignores case has two candidates
        // and an exact one has a single match.
        for (const char* key : {"M24", "m24", "QBU-88"}) {
            GameObject& rifle = hidden(createGameObject(key, &rifles.transform()));
            // This child is active itself and is hidden only through its rifle.
            createGameObject("player_weapon", &rifle.transform());
        }
        GameObject& vehicles = hidden(createGameObject("Status Vehicles", &showcase.transform()));
        n.statusVehicles = vehicles;
        for (const char* name : {"Sedan", "Pickup"}) hidden(createGameObject(name, &vehicles.transform()));
    }
};

}  // namespace rg::testing
