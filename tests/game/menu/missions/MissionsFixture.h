// MissionsFixture: the small menu of the shell's tests with the missions window's own parts added
// — the window with its texts, bar, button row, requirement cells and start control, the
// requirements pop-up, the energy prompt — and a stand-in mission scene, "DinoIsland", so a start
// has somewhere to go.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menu/missions/EnergyConsumedUI.h"
#include "game/menu/missions/LvlButton.h"
#include "game/menu/missions/MissionRequirementsPop.h"
#include "game/menu/missions/MissionsMenuUI.h"
#include "game/menu/missions/missionMenuRegionUI.h"
#include "game/menu/missions/missionRecommendations.h"
#include "tests/game/menu/arsenal/MenuWithStand.h"

namespace rg::testing {

// Six cells under `parent`, each with its value text, a tick and a warning sign.
inline std::array<Ref<RequirementsCell>, 6> addTestCells(GameObject& parent) {
    // Holds references to components that live on objects in the scene; the array does not own
    // them, so it is of use only as long as the scene is.
    std::array<Ref<RequirementsCell>, 6> cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        GameObject& o = createUiObject("Cell " + std::to_string(i), parent);
        RequirementsCell& cell = o.addComponent<RequirementsCell>();
        // The cell's parts are wired by hand here, since nothing but these assignments links the
        // new children to the cell.
        cell.reqValue = createUiObject("Value", o).addComponent<Text>();
        cell.tick = createUiObject("Tick", o);
        cell.warningSign = createUiObject("Warning", o).addComponent<Image>();
        cells[i] = cell;
    }
    return cells;
}

// Adds the missions parts to the shared menu and gives the tests short ways to reach them. Helpers
// find their objects by path at each call, so they keep working after the menu has been opened
// again. Progress has to be stored before the window opens, because opening is when it chooses the
// region, page and mission.
class MissionsFixture : public MenuWithStand {
  protected:
    // The base goes first: it prepares the runner that the scene is registered with.
    void SetUp() override {
        MenuWithStand::SetUp();
        runner->registerScene("DinoIsland", 40, [](Scene&) {});
    }

    // A fresh run of a game that has no "DinoIsland" (the level keys' stand-ins stay).
    void withoutDinoIsland() { newRun(); }
    // A new game: a fresh run on an empty save folder, for the next case of a table.
    void newGame() {
        // The old run ends before its folder is emptied, so nothing it writes on the way out can
        // end up in the new game's saves.
        runner.reset();
        std::filesystem::remove_all(saves);
        std::filesystem::create_directories(saves);
        newRun();
        // Registered scenes belong to one runner, so a new run needs this again. withoutDinoIsland
        // relies on the same fact by leaving it out.
        runner->registerScene("DinoIsland", 40, [](Scene&) {});
    }

    // The menu, opened on the missions window.
    MissionsMenuUI& openMissions(const std::function<void()>& beforeMenu = {}) {
        // Hands beforeMenu on to openMenu; tests use it to store progress that the window must
        // find when it opens.
        openMenu(beforeMenu);
        nav().missionsButtonPressed();
        runner->step();
        return window();
    }

    MissionsMenuUI& window() { return *object("Canvas/Missions Menu").getComponent<MissionsMenuUI>(); }
    // Counts from 1 within the page on show, not by mission number: on the second page button(1)
    // is Level 10. A number past the page's last button throws.
    LvlButton& button(int number) { return *window().allButtons.at(static_cast<std::size_t>(number - 1)); }
    // A label that was never wired reads as empty text instead of being dereferenced.
    std::string text(const Ref<Text>& label) { return label ? label->text() : std::string(); }
    EnergyConsumedUI& prompt() { return *object("Canvas/Energy").getComponent<EnergyConsumedUI>(); }
    // Compares object identity, so it is true just when the navigator has made the loading screen
    // its current window.
    bool loading() { return nav().currentActiveWindow.get() == &object("Canvas/Loading Screen"); }

    // The saved progress of a region's standard missions, as if the missions before `number`
    // had been won.
    void unlockStandardUpTo(int number, int region = 1) {
        // Records wins for the missions before the number, which leaves that one open and not won:
        // 3 stores wins for 1 and 2, and 1 stores nothing.
        GlobalDataHandler& data = GlobalDataHandler::Instance();
        for (int won = 1; won < number; ++won)
            data.setMissionTypeLockStatus(std::to_string(region) + "-standard-" + std::to_string(won));
    }
    // Every standard mission of region 1 won: region 2 is open.
    void winRegionOne() {
        // Takes the count from the game's data, so it includes the region's last mission, which
        // unlockStandardUpTo with that same number would leave unwon.
        GlobalDataHandler& data = GlobalDataHandler::Instance();
        const int total = data.getTotalNumberOfPlistLevels("standard", 1);
        for (int won = 1; won <= total; ++won)
            data.setMissionTypeLockStatus("1-standard-" + std::to_string(won));
    }
    GameObject& regionButton(int region) {
        return *window().regionButtons.at(static_cast<std::size_t>(region - 1));
    }

  private:
    // Called while the small menu is being built. It gives the navigator's existing missions
    // window its component and parts, then adds the two pop-ups beside it under the canvas.
    void extendMenu() override {
        // The base's additions come first, and the lookups below count on the canvas, the
        // navigator and its missions window being there.
        MenuWithStand::extendMenu();
        GameObject& canvas = *GameObject::findByName("Canvas");
        MainMenuUINavigator& n = *GameObject::findByName("Navigator")->getComponent<MainMenuUINavigator>();
        GameObject& windowObject = *n.missionsMenu;
        MissionsMenuUI& ui = windowObject.addComponent<MissionsMenuUI>();
        // Makes a text directly under the window. The window's object is captured by reference,
        // which is fine as the lambda is used only inside this method.
        auto label = [&windowObject](const char* name) {
            return Ref<Text>(createUiObject(name, windowObject).addComponent<Text>());
        };
        ui.missionText = label("Mission Text");
        ui.xpRewardText = label("XP");
        ui.moneyRewardText = label("Money");
        ui.energyRequirement = label("Energy");
        ui.levelName = label("Level Name");
        ui.missionCompletionLabel = label("Completion");
        ui.progressBar = createUiObject("Bar", windowObject).addComponent<Image>();
        // The buttons go under "Content" and not under the row itself, so tests count the
        // content's children to see how many buttons exist.
        GameObject& row = createUiObject("Row", windowObject);
        ScrollRect& scroll = row.addComponent<ScrollRect>();
        scroll.setContent(rectTransformOf(createUiObject("Content", row)));
        ui.levelScroll = scroll;
        // A name and a function that builds one button on the root it is given, run again for each
        // button the window makes.
        ui.levelBtnPrefab = {"Mission Button", [](GameObject& root) {
                                 root.addComponent<RectTransform>();
                                 LvlButton& cell = root.addComponent<LvlButton>();
                                 // The listener refers to the cell on the same object as the
                                 // button, so the two live and go together. The second argument
                                 // ties the listener to that cell.
                                 root.addComponent<Button>().onClick().add([&cell] { cell.ButtonClicked(); },
                                                                           &cell);
                                 // The picture named "Night" gets the night flag, so index 0 is
                                 // the day picture and index 1 the night one.
                                 for (const char* name : {"Day", "Night"}) {
                                     GameObject& picture = createUiObject(name, root);
                                     cell.LevelImage.push_back({Ref<Image>(picture.addComponent<Image>()),
                                                                std::string(name) == "Night"});
                                 }
                                 cell.levelName = createUiObject("Caption", root).addComponent<Text>();
                                 cell.lockSprite = createUiObject("Lock", root);
                                 cell.selectedSprite = createUiObject("Selected", root);
                             }};
        GameObject& cells = createUiObject("Rifle", windowObject);
        missionRecommendations& rec = cells.addComponent<missionRecommendations>();
        rec.requirementsCells = addTestCells(cells);
        ui.rec = rec;
        ui.previousPageButton = createUiObject("Previous Page", windowObject).addComponent<Button>();
        // Wires the control to the window's own method, so a test can press the button or call the
        // method and reach the same code.
        ui.previousPageButton->onClick().add([&ui] { ui.previousPage(); }, &ui);
        ui.nextPageButton = createUiObject("Next Page", windowObject).addComponent<Button>();
        ui.nextPageButton->onClick().add([&ui] { ui.nextPage(); }, &ui);
        ui.pageLabel = label("Page");
        ui.regionRow = rectTransformOf(createUiObject("Regions", windowObject));
        // No click listener is added here. Pressing a region button still changes the region in
        // the tests, so the window has to attach one itself to the buttons it makes.
        ui.regionBtnPrefab = {"Region Button", [](GameObject& root) {
                                  root.addComponent<RectTransform>();
                                  root.addComponent<Button>();
                                  createUiObject("Caption", root).addComponent<Text>();
                                  createUiObject("Lock", root);
                                  createUiObject("Selected", root);
                              }};
        GameObject& types = createUiObject("Types", windowObject);
        missionMenuRegionUI& region = types.addComponent<missionMenuRegionUI>();
        // The buttons follow the order of kTypes, and the tests rely on this when they turn an
        // index into a type.
        for (std::size_t i = 0; i < region.buttons.size(); ++i)
            region.buttons[i] = createUiObject(std::string(missionMenuRegionUI::kTypes[i]), types);
        region.lockedImage = createUiObject("Locked", types);
        ui.regionTypes = region;

        GameObject& start = createUiObject("Start Button", windowObject);
        ui.startButton = start.addComponent<Button>();
        ui.startButton->onClick().add([&ui] { ui.StartButtonPressed(); }, &ui);

        // Starts hidden, so finding it shown later means that something opened it.
        GameObject& requirements = createUiObject("Requirements", canvas);
        requirements.setActive(false);
        requirements.addComponent<MissionRequirementsPop>().requirementsCells = addTestCells(requirements);
        // The navigator opens the pop-up through this reference, so without it the start of a
        // mission beyond the rifle would have nothing to show.
        n.missionRecPop = requirements;

        // Hidden and handed to the navigator in the same way as the requirements pop-up, with its
        // four parts wired before first use.
        GameObject& energy = createUiObject("Energy", canvas);
        energy.setActive(false);
        EnergyConsumedUI& energyUi = energy.addComponent<EnergyConsumedUI>();
        energyUi.timer = createUiObject("Timer", energy).addComponent<Text>();
        energyUi.energyRequired = createUiObject("Cost", energy).addComponent<Text>();
        energyUi.refillButton = createUiObject("Refill", energy).addComponent<Button>();
        energyUi.videoButton = createUiObject("Video", energy).addComponent<Button>();
        n.energyPop = energy;
    }
};

}  // namespace rg::testing
