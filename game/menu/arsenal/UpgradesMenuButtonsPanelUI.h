// UpgradesMenuButtonsPanelUI: the upgrades window's six type buttons with their levels, and the
// offer for the next level of the selected type: money only, or money or gold where that level
// also has a gold price; the maximised indicator once the type has no next level. A price of 0
// means the level is not sold for that currency.
//
// Buying asks first in the menu's confirmation pop-up. The type, level and price are taken from
// the upgrade's record when the offer is pressed; on yes the level is bought only if it is still
// the next one and the balance covers its price. The equipped rifle then gains the level, the
// save is written, its statistics are read again, and the showcase slides the new piece in.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/UpgradeType.h"
#include "game/menu/arsenal/Purchase.h"

namespace rg {

class Button;
class GameObject;
class Text;
class UpgradesMenuFeaturesPanelUI;
class WeaponState;

class UpgradesMenuButtonsPanelUI : public Component {
  public:
    // --- Set in the scene
    std::array<Ref<Text>, 6> upgradeLevelText;        // by type index: "Lvl 1" for a type not bought
    Ref<Text> moneyForUpgrade;                        // price of the money-only offer
    Ref<Text> mixMoneyForUpgrade, mixGoldForUpgrade;  // the two prices of the mixed offer
    Ref<GameObject> maximisedButton;
    Ref<GameObject> moneyButton, mixMoneyGoldButton;
    std::array<Ref<Button>, 6> allUpgradeButtons;  // by type index
    Ref<UpgradesMenuFeaturesPanelUI> myFeaturesPanel;

    // The equipped rifle, as the game controller holds it; taken each time the panel shows.
    WeaponState* myCurrentWeaponState = nullptr;
    std::int32_t currentSelectedUpgradeNumber = 0;  // the selected type's index

    // --- Bound to the controls
    // Selects the type of `button`, one of allUpgradeButtons, and frames its piece.
    void upgradeButtonClicked(Button* button);
    void buyButtonPressed();  // the money-only offer
    void buyMoneyPressed();   // the money part of the mixed offer
    void buyGoldPressed();    // its gold part

    // --- Refreshing
    void setMoney();     // the offer for the selected type
    void setAllTexts();  // the six level labels
    // The showcase slides the bought piece in and makes it glow.
    void doVisualUpgrade();

    void onEnable() override;
    void update() override;
    std::string describe() const override;

  private:
    struct Offer {
        std::string rifle;
        UpgradeType type = UpgradeType::Muzzle;
        std::int32_t level = 0;
        std::int32_t price = 0;
        Currency currency = Currency::Money;
    };
    UpgradeType selectedType() const;
    void askToBuy(Currency currency);
    void buy(const Offer& offer);

    std::array<std::string, 6> keyArray = {"bu", "au", "su", "pu", "sc", "cu"};
};

}  // namespace rg
