/*
 * Shows and carries out the repair of the equipped vehicle. showRepair reads the saved health into
 * shownHealth_ and derives the price, bar, mark and button state from it. repairButtonPressed
 * reads the health afresh, pays, saves and calls showRepair again. Both take the price from
 * repairCost, which keeps the shown and charged amounts on one formula.
 */
#include "game/menu/garage/VehicleRpairMenu.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Culture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/menu/arsenal/Purchase.h"

namespace rg {

namespace {

void showText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get(); t && t->text() != text) t->setText(text);
}

}  // namespace

// Clamping comes first, so odd health cannot give a negative or oversized price: 37 costs 63 * 15
// = 945, 120 costs 0 and -5 costs 1,500.
std::int32_t VehicleRpairMenu::repairCost(std::int32_t health) {
    return (kFullHealth - std::clamp(health, 0, kFullHealth)) * kPricePerPoint;
}

void VehicleRpairMenu::onEnable() {
    showRepair();
}

void VehicleRpairMenu::showRepair() {
    const std::string& key = GlobalGameController::Instance(gameObject().engine()).equippedCarKey;
    shownHealth_ = GlobalDataHandler::Instance(gameObject().engine()).getCarHealth(key);
    showText(moneyText, formatNumber(repairCost(shownHealth_), 0));
    showText(healthText, fmt::format("{}%", shownHealth_));
    if (Image* bar = healthBar.get())
        bar->setFillAmount(static_cast<float>(shownHealth_) / static_cast<float>(kFullHealth));
    // Above full health (only a hand-edited save holds that) the mark is left as it was.
    if (GameObject* mark = noNeedRepairGr.get(); mark && shownHealth_ <= kFullHealth)
        mark->setActive(shownHealth_ == kFullHealth);
    // Tied to the price rather than to the mark, so health above 100 disables the button too.
    if (Button* button = repairButton.get()) button->setInteractable(repairCost(shownHealth_) > 0);
}

void VehicleRpairMenu::repairButtonPressed() {
    GlobalGameController& game = GlobalGameController::Instance(gameObject().engine());
    GlobalDataHandler& data = GlobalDataHandler::Instance(gameObject().engine());
    const std::string key = game.equippedCarKey;
    const std::int32_t amount = repairCost(data.getCarHealth(key));
    const auto car = data.getCarModelForKey(key);
    {
        const GlobalDataHandler::SaveBatch oneSave(data);  // the cost and the health together
        // Full health is saved only when pay reports success. A vehicle without a record is named
        // by its key.
        if (pay(Currency::Money, amount, "repair of the " + (car ? car->carName : key)))
            data.saveCarHealth(key, kFullHealth);
    }
    // Runs whether or not the payment went through, so the window matches the saved health.
    showRepair();
}

std::string VehicleRpairMenu::describe() const {
    return fmt::format("health={} cost={}", shownHealth_, repairCost(shownHealth_));
}

}  // namespace rg
