// VehicleRpairMenu: the repair window: what it costs to bring the equipped vehicle back to full
// health, and the repair itself, paid in money. Each missing health point costs 15, so a wreck
// costs 1,500; the price shown is exactly the price charged. At full health the window says no
// repair is needed and the repair button is disabled (a repair then would cost and do nothing).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Button;
class GameObject;
class Image;
class Text;

class VehicleRpairMenu : public Component {
  public:
    static constexpr std::int32_t kFullHealth = 100;
    static constexpr std::int32_t kPricePerPoint = 15;

    // --- Set in the scene
    Ref<Text> moneyText;             // the repair's price, "1,500"
    Ref<GameObject> noNeedRepairGr;  // shown at full health
    Ref<Text> healthText;            // optional: the vehicle's health, "37%"
    Ref<Image> healthBar;            // optional: filled to the health
    Ref<Button> repairButton;        // optional: pressable only when there is something to repair

    // The money a repair from `health` costs: 15 per point below 100, health taken as 0..100
    // (so never below 0 and never more than 1,500).
    static std::int32_t repairCost(std::int32_t health);

    // Bound to the repair button: pays and restores full health when the money covers it, then
    // shows the window again; with too little money nothing changes and the message pop-up says
    // what is missing.
    void repairButtonPressed();

    void onEnable() override;
    // `health=37 cost=945`
    std::string describe() const override;

  private:
    void showRepair();
    std::int32_t shownHealth_ = kFullHealth;
};

}  // namespace rg
