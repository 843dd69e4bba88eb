#include "game/autoplay/ShopPlay.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/autoplay/AutoplayHands.h"
#include "game/autoplay/ScreenPlay.h"
#include "game/autoplay/ShopReading.h"
#include "game/control/GlobalGameController.h"
#include "game/data/WeaponState.h"
#include "game/menu/arsenal/ArsenalRifles.h"
#include "game/menu/arsenal/ArsenalScrollPanel.h"
#include "game/menu/arsenal/Arsenalmenu.h"
#include "game/menu/arsenal/UpgradesMenuButtonsPanelUI.h"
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
        case SpendKind::Nothing:
            break;
    }
    return "nothing";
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
    turn.decide("{} {}: {}", decision.kind == SpendKind::Equip ? "go to equip" : "go to buy", errandName(decision),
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
        case SpendKind::Nothing:
            break;
    }
    return true;
}

void ShopPlay::finish(AutoplayTurn& turn) {
    const GlobalGameController& game = GlobalGameController::Instance();
    if (errand_.kind == SpendKind::Equip) {
        turn.decide("equipped the {}; back to the missions", errand_.rifle);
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
    const bool upgrades = errand_.kind == SpendKind::Upgrade;
    const std::string& window = nav.currentWindowName();
    if (window == MainMenuUINavigator::kStatusUpgrades && upgrades) {
        stepUpgrades(turn, nav);
    } else if (window == MainMenuUINavigator::kArsenalMenu && !upgrades) {
        stepArsenal(turn, nav);
    } else if (window == MainMenuUINavigator::kStatusMenu) {
        tapAs(turn, AutoplayHands::findActive(nav.statusMenu.get(), upgrades ? "Upgrades" : "Arsenal"),
              upgrades ? "UPGRADES for the rifle's steps" : "ARSENAL for the rifles");
    } else if (window == MainMenuUINavigator::kMainMenu) {
        tapAs(turn, AutoplayHands::findActive(nav.mainMenu.get(), "Play"), "Play for the rifle's status");
    } else if (!window.empty()) {
        tapAs(turn, AutoplayHands::findActive(nav.topBar.get(), "Back"), "Back towards the rifle's status");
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

std::string ShopPlay::describe() const {
    return fmt::format("errand=\"{}\" bought={}", busy() ? errandName(errand_) : std::string(), bought_);
}

}  // namespace rg
