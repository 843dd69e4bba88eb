// ShopPlay: the autoplay player's shopping, through the menus' own controls. At the missions
// window, before it starts a mission, the player reads the shop (ShopReading) and asks the
// spending rules (SpendingPlan) what to buy; each decision is one log line with its reason. It
// then walks there by taps: Back to the status window, UPGRADES or ARSENAL, the type button or
// the neighbouring rifle button until the wanted one is selected, the offer, YES in the question,
// EQUIP for a rifle; for a vehicle Back to the main menu, VEHICLES, GARAGE, the neighbouring
// vehicle button until the wanted one is selected, the offer (no question), EQUIP; for a repair
// VEHICLES, REPAIR and the repair button. Once the save shows the purchase it logs it and goes back to the missions,
// where it asks the rules again. A purchase that does not come about within its patience is given
// up until the money, the mission or the rifles change.
#pragma once

#include <cstdint>
#include <string>

#include "game/autoplay/SpendingPlan.h"

namespace rg {

class AutoplayTurn;
class MainMenuUINavigator;

class ShopPlay {
  public:
    static constexpr double kErrandPatience = 40.0;  // real seconds for one purchase

    // At the missions window: decides what to buy next; true when there is an errand to run.
    bool plan(AutoplayTurn& turn);
    bool busy() const { return errand_.kind != SpendKind::Nothing; }
    // One frame of the errand on the window now open, nothing lying over it.
    void step(AutoplayTurn& turn, MainMenuUINavigator& nav);
    // The question in the way: YES when it asks about the errand's purchase.
    bool answersQuestion() const { return busy() && offerTapped_; }
    void confirmed() { offerTapped_ = false; }
    // Purchases made (for the dump and the soak).
    int bought() const { return bought_; }
    // `errand="upgrade M24's Muzzle step 1" bought=2`
    std::string describe() const;

  private:
    // What a decision to keep the money was taken on; compared field by field, without a copy.
    struct Judged {
        std::int32_t money = -1;
        std::string mission, rifle;
        float damage = 0.0f;
        bool same() const;
        void take();
    };

    bool done() const;
    void finish(AutoplayTurn& turn);
    void stepUpgrades(AutoplayTurn& turn, MainMenuUINavigator& nav);
    void stepArsenal(AutoplayTurn& turn, MainMenuUINavigator& nav);
    void stepGarage(AutoplayTurn& turn, MainMenuUINavigator& nav);
    void stepRepair(AutoplayTurn& turn, MainMenuUINavigator& nav);

    SpendDecision errand_;
    Judged judged_;  // the shop as it stood when it last decided to keep its money
    double since_ = 0.0;  // real time the errand began
    bool offerTapped_ = false;
    int bought_ = 0;
};

}  // namespace rg
