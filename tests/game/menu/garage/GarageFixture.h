// GarageFixture: the menu's small scene (MenuWithStand) with a garage in it, built as the menu builds
// its own: the carousel of the seven vehicles, the snapping list of their buttons (300 px apart,
// so the list's panel at -300 x i centres button i) with their owned marks, the statistics, the
// buy and equip controls, and the repair window's price and mark.
#pragma once

#include <array>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/arsenal/OwnedGraphic.h"
#include "game/menu/arsenal/ShowCaseWeaponHandler.h"
#include "game/menu/garage/GarageVehicles.h"
#include "game/menu/garage/VehicleCell.h"
#include "game/menu/garage/VehicleMenuFeaturesPanel.h"
#include "game/menu/garage/VehicleRpairMenu.h"
#include "game/menu/garage/VehicleShowcaseUIRotator.h"
#include "game/menu/garage/VehiclesMenuGarage.h"
#include "game/menu/garage/VehiclesMenuGarageScrollPanelButtons.h"
#include "game/menu/shell/ScrollRectSnap_CS.h"
#include "tests/game/menu/arsenal/MenuWithStand.h"

namespace rg::testing {

// Builds a garage on top of the menu scene and gives the tests short ways to steer and read it.
// buildGarage() opens the menu, adds the carousel, list, statistics, controls and repair window,
// connects them and runs one frame; openGarage() then enters the garage through the navigation.
// Tests move the list with centre() and run a frame for the selection to follow, and read the
// result with control(), text() and marked(). The accessors look their objects up by path on each
// call, so they work again after a new run once the garage is rebuilt, but need it built first.
class GarageFixture : public MenuWithStand {
  protected:
    // Used both to place the buttons and to centre them, so the two cannot drift apart.
    static constexpr float kSpacing = 300.0f;
    static inline const std::string kGarage = "Canvas/Vehicles Menu - Garage";

    // The menu with its garage, not yet open; `beforeMenu` as for openMenu.
    void buildGarage(const std::function<void()>& beforeMenu = {}) {
        // Must come first: the garage and repair windows looked up below belong to the scene this
        // opens.
        openMenu(beforeMenu);
        // The carousel starts hidden, so a test that sees it standing knows that opening the
        // garage showed it.
        GameObject& carousel = hidden(createGameObject(ShowCaseWeaponHandler::kVehicleHolder));
        // Each showcase vehicle is named exactly as in the list of names, which is how tests find
        // it, as in "VH_HOLDER/Pickup".
        for (std::string_view name : kGarageVehicleNames) {
            createGameObject(std::string(name), &carousel.transform())
                .addComponent<ShowCaseWeaponHandler>(ThisType::VEHICLE);
        }
        VehicleShowcaseUIRotator& rotator = carousel.addComponent<VehicleShowcaseUIRotator>();

        GameObject& window = object(kGarage);
        VehiclesMenuGarageScrollPanelButtons& list = window.addComponent<VehiclesMenuGarageScrollPanelButtons>();
        buildList(window, list);
        // The path exists only after buildList() has created "List", so this line cannot move
        // above that call.
        rotator.scrollPanel = object(kGarage + "/List");
        list.showCase = rotator;
        list.featuresPanel = buildFeatures(window, "Features", true);
        list.garageMenu = buildControls(window, list);
        buildRepair(object("Canvas/Vehicles Menu - Repair"));
        // Runs a frame only when all the references are set, so no component is updated half
        // connected.
        runner->step();
    }
    void openGarage(const std::function<void()>& beforeMenu = {}) {
        buildGarage(beforeMenu);
        nav().garageButtonPressed();
        runner->step();
    }

    VehiclesMenuGarageScrollPanelButtons& list() {
        return *object(kGarage).getComponent<VehiclesMenuGarageScrollPanelButtons>();
    }
    VehiclesMenuGarage& garage() { return *object(kGarage).getComponent<VehiclesMenuGarage>(); }
    VehicleMenuFeaturesPanel& features() {
        return *object(kGarage + "/Features").getComponent<VehicleMenuFeaturesPanel>();
    }
    ScrollRectSnap_CS& snap() { return *object(kGarage + "/List").getComponent<ScrollRectSnap_CS>(); }
    // The literal has to equal the name buildGarage() takes from
    // ShowCaseWeaponHandler::kVehicleHolder.
    VehicleShowcaseUIRotator& carousel() { return *object("VH_HOLDER").getComponent<VehicleShowcaseUIRotator>(); }
    VehicleRpairMenu& repair() {
        return *object("Canvas/Vehicles Menu - Repair").getComponent<VehicleRpairMenu>();
    }
    GlobalGameController& game() { return GlobalGameController::Instance(); }
    GlobalDataHandler& data() { return GlobalDataHandler::Instance(); }

    // The list's panel where button `index` sits in the middle.
    void centre(int index) {
        // Button i sits at +300 x i inside the panel, so a panel at -300 x i brings it to the
        // middle: index 4 gives -1200 + 1200 = 0. This only moves the panel; the selection changes
        // on a later frame. The index is not checked against the number of buttons.
        rectTransformOf(object(kGarage + "/List/Vehicles"))->setAnchoredPosition({-kSpacing * float(index), 0.0f});
    }
    Text& label(const std::string& key) {
        return *object(kGarage + "/List/Vehicles/" + key + " Button/Text").getComponent<Text>();
    }
    bool marked(const std::string& key) { return shown(kGarage + "/List/Vehicles/" + key + " Button/Owned"); }
    std::string text(const std::string& path) { return object(path).getComponent<Text>()->text(); }
    // Which of the controls shows: "equip", "equipped", "money", "gold", "mix", or "" for none.
    std::string control() {
        // The names of all the controls showing are joined, so two at once give a string such as
        // "EquipEquipped". That matches none of the answers below and makes the comparison in the
        // test fail, with both names in its message.
        std::string showing;
        for (const char* name : {"Equip", "Equipped", "Buy", "Buy With Gold", "Mix"}) {
            if (shown(kGarage + "/" + name)) showing += name;
        }
        if (showing == "Buy") return "money";
        if (showing == "Buy With Gold") return "gold";
        if (showing == "Mix") return "mix";
        if (showing == "Equip") return "equip";
        if (showing == "Equipped") return "equipped";
        return showing;
    }
    // Balances set to exactly these amounts (and saved).
    void balances(int money, int gold) {
        // The setters take a change, not a new total, so the present balance is subtracted: going
        // from 200 to 8000 passes 7800, and going down passes a negative number.
        game().setMoney(money - game().getMoney());
        game().setGold(gold - game().getGold());
    }

  private:
    // Returns the same object, so that it can be hidden in the expression that creates it.
    static GameObject& hidden(GameObject& o) {
        o.setActive(false);
        return o;
    }

    static void buildList(GameObject& window, VehiclesMenuGarageScrollPanelButtons& list) {
        GameObject& view = createUiObject("List", window);
        rectTransformOf(view)->setSizeDelta({900.0f, 140.0f});
        GameObject& centreMark = createUiObject("Centre", view);
        GameObject& content = createUiObject("Vehicles", view);
        ScrollRectSnap_CS& snap = view.addComponent<ScrollRectSnap_CS>();
        // The snapping compares the buttons on the moving panel with a fixed centre mark, so the
        // mark is a child of the view and not of the panel.
        snap.panel = rectTransformOf(content);
        snap.center = rectTransformOf(centreMark);
        list.scrollRectRef = snap;
        // The order of the names gives each vehicle the index that the tests pass to centre() and
        // read from minButtonNum: 0 for the sedan, 5 for the pickup.
        for (std::size_t i = 0; i < kGarageVehicleNames.size(); ++i) {
            const std::string name(kGarageVehicleNames[i]);
            // The object is named by the vehicle's key while its label carries the display name,
            // so the SUV's button is "suv Button" with the text "SUV".
            GameObject& b = createUiObject(vehicleKeyOf(name) + " Button", content);
            rectTransformOf(b)->place(glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f),
                                      {kSpacing * float(i), 0.0f}, {200.0f, 120.0f});
            Button& button = b.addComponent<Button>();
            Text& label = createUiObject("Text", b).addComponent<Text>(name);
            // Both captures are references to components in the scene, not to locals of this
            // function, so the handler stays valid after buildList() returns.
            button.onClick().add([&list, &label] { list.carButtonPressed(label); }, &list);
            GameObject& mark = createUiObject("Owned", b);
            mark.addComponent<OwnedGraphic>().myText = label;
            // Off at first, so a mark that shows was turned on by the code under test.
            mark.setActive(false);
            // The three lists are filled in the same pass, so one index means the same vehicle in
            // each of them.
            snap.bttn.emplace_back(button);
            list.carButtons.emplace_back(button);
            list.ownedButtons.emplace_back(*mark.getComponent<OwnedGraphic>());
        }
    }

    static VehicleMenuFeaturesPanel& buildFeatures(GameObject& parent, const char* name, bool health) {
        GameObject& block = createUiObject(name, parent);
        VehicleMenuFeaturesPanel& panel = block.addComponent<VehicleMenuFeaturesPanel>();
        // The panel has a fixed number of attribute slots; the loop follows that size, so no slot
        // is left without a cell.
        for (std::size_t i = 0; i < panel.vehicleAttributes.size(); ++i) {
            GameObject& row = createUiObject("Cell " + std::to_string(i), block);
            VehicleCell& cell = row.addComponent<VehicleCell>();
            cell.progressBar = createUiObject("Bar", row).addComponent<Image>();
            cell.text = createUiObject("Text", row).addComponent<Text>();
            panel.vehicleAttributes[i] = cell;
        }
        panel.vehicleName = createUiObject("Name", block).addComponent<Text>();
        // Without the health flag the panel's healthNumber is left unset.
        if (health) panel.healthNumber = createUiObject("Health", block).addComponent<Text>();
        return panel;
    }

    static VehiclesMenuGarage& buildControls(GameObject& window, VehiclesMenuGarageScrollPanelButtons& list) {
        VehiclesMenuGarage& garage = window.addComponent<VehiclesMenuGarage>();
        garage.garagePanel = list;
        // The object names are the ones control() looks for; renaming one here would make it
        // report that control as missing.
        garage.equip = createUiObject("Equip", window);
        garage.equipped = createUiObject("Equipped", window);
        garage.moneyButton = createUiObject("Buy", window);
        // Price labels are children of their button, so they show and hide with it, and two of
        // them can share the name "Price".
        garage.moneyText = createUiObject("Price", *garage.moneyButton).addComponent<Text>();
        garage.goldButton = createUiObject("Buy With Gold", window);
        garage.goldText = createUiObject("Price", *garage.goldButton).addComponent<Text>();
        garage.mixButton = createUiObject("Mix", window);
        garage.mixMoneyText = createUiObject("Money", *garage.mixButton).addComponent<Text>();
        garage.mixGoldText = createUiObject("Gold", *garage.mixButton).addComponent<Text>();
        return garage;
    }

    static void buildRepair(GameObject& window) {
        // The component sits on the window itself, where repair() looks for it, and its labels,
        // bar and mark are the window's children.
        VehicleRpairMenu& repair = window.addComponent<VehicleRpairMenu>();
        repair.moneyText = createUiObject("Price", window).addComponent<Text>();
        repair.noNeedRepairGr = createUiObject("No Repair Needed", window);
        repair.healthText = createUiObject("Health", window).addComponent<Text>();
        repair.healthBar = createUiObject("Health Bar", window).addComponent<Image>();
    }
};

}  // namespace rg::testing
