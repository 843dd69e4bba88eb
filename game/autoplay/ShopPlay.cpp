#include "game/autoplay/ShopPlay.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/autoplay/AutoplayHands.h"
#include "game/autoplay/ScreenPlay.h"
#include "game/autoplay/ShopReading.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/data/WeaponState.h"
#include "game/menu/arsenal/ArsenalRifles.h"
#include "game/menu/arsenal/ArsenalScrollPanel.h"
#include "game/menu/arsenal/Arsenalmenu.h"
#include "game/menu/arsenal/UpgradesMenuButtonsPanelUI.h"
#include "game/menu/garage/GarageVehicles.h"
#include "game/menu/garage/VehicleRpairMenu.h"
#include "game/menu/garage/VehiclesMenuGarage.h"
#include "game/menu/garage/VehiclesMenuGarageScrollPanelButtons.h"
#include "game/menu/shell/MainMenuUINavigator.h"

namespace rg {

namespace {

std::string errandName(const SpendDecision& errand) {
    switch (errand.kind) {
        case SpendKind::Upgrade:
            return fmt::format("the {}'s {} step {} for {} money", errand.rifle, upgradeTypeName(errand.type),
                               errand.level, errand.price);
        case SpendKind::Rifle:
            return fmt::format("the {} for {} money", errand.rifle, errand.price);
        case SpendKind::Equip:
            return fmt::format("the {} equipped", errand.rifle);
        case SpendKind::Vehicle:
            return fmt::format("the {} for {} money", errand.vehicle, errand.price);
        case SpendKind::EquipVehicle:
            return fmt::format("the {} equipped", errand.vehicle);
        case SpendKind::Repair:
            return fmt::format("the {}'s repair for {} money", errand.vehicle, errand.price);
        case SpendKind::Nothing:
            break;
    }
    return "nothing";
}

bool equips(SpendKind kind) {
    return kind == SpendKind::Equip || kind == SpendKind::EquipVehicle;
}

// The window a purchase is made in, the window that leads there, and the buttons on the way.
struct ShopWay {
    std::string_view window, through;
    const char* button;   // in `through`
    const char* caption;  // what the button reads
    const char* why;      // what is bought there
    const char* entry;    // in the main menu, towards `through`
    const char* towards;  // what `through` shows
};

ShopWay wayTo(SpendKind kind) {
    switch (kind) {
        case SpendKind::Upgrade:
            return {MainMenuUINavigator::kStatusUpgrades, MainMenuUINavigator::kStatusMenu, "Upgrades", "UPGRADES",
                    "the rifle's steps", "Play", "the rifle's status"};
        case SpendKind::Vehicle:
        case SpendKind::EquipVehicle:
            return {MainMenuUINavigator::kVehiclesMenuGarage, MainMenuUINavigator::kVehiclesMenu, "Garage", "GARAGE",
                    "the vehicles", "Vehicles", "the vehicles menu"};
        case SpendKind::Repair:
            return {MainMenuUINavigator::kVehiclesMenuRepair, MainMenuUINavigator::kVehiclesMenu, "Repair", "REPAIR",
                    "the repair", "Vehicles", "the vehicles menu"};
        case SpendKind::Rifle:
        case SpendKind::Equip:
        case SpendKind::Nothing:
            break;
    }
    return {MainMenuUINavigator::kArsenalMenu, MainMenuUINavigator::kStatusMenu, "Arsenal", "ARSENAL", "the rifles",
            "Play", "the rifle's status"};
}

std::int32_t levelOf(const std::string& rifle, UpgradeType type) {
    WeaponState state;
    state.initWeaponStateWithKey(rifle);
    return state.getCurrentUpgradeState(type);
}

bool shown(const Ref<GameObject>& control) {
    return control && control->activeInHierarchy();
}

void tapAs(AutoplayTurn& turn, GameObject* control, const std::string& what) {
    if (turn.hands.tap(control, turn.now) == TapResult::Tapped) turn.decide("tap {}", what);
}

}  // namespace

namespace {

float equippedDamage(const GlobalGameController& game) {
    return game.equippedWeaponState ? game.equippedWeaponState->currentWeaponStats.damage : 0.0f;
}

}  // namespace

bool ShopPlay::Judged::same() const {
    const GlobalGameController& game = GlobalGameController::Instance();
    return money == game.getMoney() && mission == game.getSelectedLevel() && rifle == game.getEquipedWeaponKey() &&
           damage == equippedDamage(game);
}

void ShopPlay::Judged::take() {
    const GlobalGameController& game = GlobalGameController::Instance();
    money = game.getMoney();
    mission = game.getSelectedLevel();
    rifle = game.getEquipedWeaponKey();
    damage = equippedDamage(game);
}

bool ShopPlay::plan(AutoplayTurn& turn) {
    if (busy()) return true;
    if (judged_.same()) return false;
    const SpendDecision decision = planSpending(readShop());
    if (decision.kind == SpendKind::Nothing) {
        judged_.take();
        turn.decide("keep the money ({}): {}", GlobalGameController::Instance().getMoney(), decision.why);
        return false;
    }
    errand_ = decision;
    since_ = turn.now;
    offerTapped_ = false;
    turn.decide("{} {}: {}", equips(decision.kind) ? "go to equip" : "go to buy", errandName(decision),
                decision.why);
    return true;
}

bool ShopPlay::done() const {
    const GlobalGameController& game = GlobalGameController::Instance();
    switch (errand_.kind) {
        case SpendKind::Upgrade:
            return levelOf(errand_.rifle, errand_.type) >= errand_.level;
        case SpendKind::Rifle:
            return game.isWeaponOwned(errand_.rifle) && game.getEquipedWeaponKey() == errand_.rifle;
        case SpendKind::Equip:
            return game.getEquipedWeaponKey() == errand_.rifle;
        case SpendKind::Vehicle:
            return game.isCarOwned(errand_.vehicle) && game.getEquipedCarKey() == errand_.vehicle;
        case SpendKind::EquipVehicle:
            return game.getEquipedCarKey() == errand_.vehicle;
        case SpendKind::Repair:
            return GlobalDataHandler::Instance().getCarHealth(errand_.vehicle) >= VehicleRpairMenu::kFullHealth;
        case SpendKind::Nothing:
            break;
    }
    return true;
}

void ShopPlay::finish(AutoplayTurn& turn) {
    const GlobalGameController& game = GlobalGameController::Instance();
    if (equips(errand_.kind)) {
        turn.decide("equipped the {}; back to the missions",
                    errand_.kind == SpendKind::Equip ? errand_.rifle : errand_.vehicle);
    } else {
        ++bought_;
        turn.decide("bought {} (money {}); back to the missions", errandName(errand_), game.getMoney());
    }
    errand_ = {};
    offerTapped_ = false;
}

void ShopPlay::step(AutoplayTurn& turn, MainMenuUINavigator& nav) {
    if (!busy()) return;
    if (done()) {
        finish(turn);
        return;
    }
    if (turn.now - since_ > kErrandPatience) {
        turn.decide("give up on {}: it did not come about in {:.0f} s", errandName(errand_), kErrandPatience);
        errand_ = {};
        offerTapped_ = false;
        judged_.take();
        return;
    }
    const ShopWay way = wayTo(errand_.kind);
    const std::string& window = nav.currentWindowName();
    if (window == way.window) {
        switch (errand_.kind) {
            case SpendKind::Upgrade:
                stepUpgrades(turn, nav);
                break;
            case SpendKind::Vehicle:
            case SpendKind::EquipVehicle:
                stepGarage(turn, nav);
                break;
            case SpendKind::Repair:
                stepRepair(turn, nav);
                break;
            case SpendKind::Rifle:
            case SpendKind::Equip:
            case SpendKind::Nothing:
                stepArsenal(turn, nav);
                break;
        }
    } else if (window == way.through) {
        tapAs(turn, AutoplayHands::findActive(nav.currentActiveWindow.get(), way.button),
              fmt::format("{} for {}", way.caption, way.why));
    } else if (window == MainMenuUINavigator::kMainMenu) {
        tapAs(turn, AutoplayHands::findActive(nav.mainMenu.get(), way.entry),
              fmt::format("{} for {}", way.entry, way.towards));
    } else if (!window.empty()) {
        tapAs(turn, AutoplayHands::findActive(nav.topBar.get(), "Back"), fmt::format("Back towards {}", way.towards));
    }
}

void ShopPlay::stepUpgrades(AutoplayTurn& turn, MainMenuUINavigator& nav) {
    UpgradesMenuButtonsPanelUI* panel =
        nav.statusUpgrades ? nav.statusUpgrades->getComponentInChildren<UpgradesMenuButtonsPanelUI>() : nullptr;
    if (!panel) return;
    const std::size_t type = static_cast<std::size_t>(errand_.type);
    if (panel->currentSelectedUpgradeNumber != static_cast<std::int32_t>(type)) {
        Button* button = panel->allUpgradeButtons[type].get();
        tapAs(turn, button ? &button->gameObject() : nullptr, fmt::format("the {} type", upgradeTypeName(errand_.type)));
        return;
    }
    GameObject* offer = nullptr;
    if (shown(panel->moneyButton)) offer = panel->moneyButton.get();
    if (shown(panel->mixMoneyGoldButton)) offer = AutoplayHands::findActive(panel->mixMoneyGoldButton.get(), "Money");
    if (turn.hands.tap(offer, turn.now) != TapResult::Tapped) return;
    offerTapped_ = true;
    turn.decide("tap the offer for {}", errandName(errand_));
}

void ShopPlay::stepArsenal(AutoplayTurn& turn, MainMenuUINavigator& nav) {
    Arsenalmenu* controls = nav.arsenalMenu ? nav.arsenalMenu->getComponentInChildren<Arsenalmenu>() : nullptr;
    ArsenalScrollPanel* list = controls ? controls->arsenalScrollPanel.get() : nullptr;
    if (!list) return;
    const int at = arsenalRifleNumber(list->currentSelectedCellKey);
    const int want = arsenalRifleNumber(errand_.rifle);
    if (at == 0 || want == 0) return;
    if (at != want) {
        // The list shows its neighbours: one button at a time towards the wanted rifle.
        const std::string_view next = kArsenalRifleKeys[static_cast<std::size_t>(at + (want > at ? 1 : -1) - 1)];
        tapAs(turn, AutoplayHands::findActive(nav.arsenalMenu.get(), std::string(next) + " Button"),
              fmt::format("the {} in the rifle list, towards the {}", next, errand_.rifle));
        return;
    }
    if (shown(controls->equip)) {
        tapAs(turn, controls->equip.get(), fmt::format("EQUIP for the {}", errand_.rifle));
        return;
    }
    GameObject* offer = nullptr;
    if (shown(controls->moneyButton)) offer = controls->moneyButton.get();
    if (shown(controls->mixButton)) offer = AutoplayHands::findActive(controls->mixButton.get(), "Money");
    if (errand_.kind != SpendKind::Rifle || turn.hands.tap(offer, turn.now) != TapResult::Tapped) return;
    offerTapped_ = true;
    turn.decide("tap the offer for {}", errandName(errand_));
}

void ShopPlay::stepGarage(AutoplayTurn& turn, MainMenuUINavigator& nav) {
    VehiclesMenuGarage* controls =
        nav.vehiclesMenuGarage ? nav.vehiclesMenuGarage->getComponentInChildren<VehiclesMenuGarage>() : nullptr;
    VehiclesMenuGarageScrollPanelButtons* list = controls ? controls->garagePanel.get() : nullptr;
    if (!list) return;
    const auto numberOf = [](std::string_view key) {
        for (std::size_t i = 0; i < kGarageVehicleNames.size(); ++i)
            if (vehicleKeyOf(kGarageVehicleNames[i]) == key) return static_cast<int>(i);
        return -1;
    };
    const int at = numberOf(list->currentSelectedCarKey);
    const int want = numberOf(errand_.vehicle);
    if (at < 0 || want < 0) return;
    if (at != want) {
        // Like the rifles, one neighbouring button at a time towards the wanted vehicle.
        const std::string next = vehicleKeyOf(kGarageVehicleNames[static_cast<std::size_t>(at + (want > at ? 1 : -1))]);
        tapAs(turn, AutoplayHands::findActive(nav.vehiclesMenuGarage.get(), next + " Button"),
              fmt::format("the {} in the vehicle list, towards the {}", next, errand_.vehicle));
        return;
    }
    if (shown(controls->equip)) {
        tapAs(turn, controls->equip.get(), fmt::format("EQUIP for the {}", errand_.vehicle));
        return;
    }
    GameObject* offer = nullptr;
    if (shown(controls->moneyButton)) offer = controls->moneyButton.get();
    if (shown(controls->mixButton)) offer = AutoplayHands::findActive(controls->mixButton.get(), "Money");
    if (errand_.kind != SpendKind::Vehicle || turn.hands.tap(offer, turn.now) != TapResult::Tapped) return;
    turn.decide("tap the offer for {}", errandName(errand_));
}

void ShopPlay::stepRepair(AutoplayTurn& turn, MainMenuUINavigator& nav) {
    VehicleRpairMenu* repair =
        nav.vehiclesMenuRepair ? nav.vehiclesMenuRepair->getComponentInChildren<VehicleRpairMenu>() : nullptr;
    Button* button = repair ? repair->repairButton.get() : nullptr;
    if (!button || turn.hands.tap(&button->gameObject(), turn.now) != TapResult::Tapped) return;
    turn.decide("tap the offer for {}", errandName(errand_));
}

std::string ShopPlay::describe() const {
    return fmt::format("errand=\"{}\" bought={}", busy() ? errandName(errand_) : std::string(), bought_);
}

}  // namespace rg
