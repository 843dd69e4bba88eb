/*
 * Listens to the navigator's window events and passes them to the requirements panel, which does
 * the judging itself. The panel reference is looked up on every call, so an unset panel makes each
 * method do nothing.
 */
#include "game/menu/arsenal/StatusmenuUpgrades.h"

#include "game/menu/arsenal/UpgradesMenuRequirementsPanel.h"
#include "game/menu/shell/MainMenuUINavigator.h"
#include "game/menu/shell/WindowShown.h"

namespace rg {

// Without a navigator at this moment nothing is subscribed, and the panel then changes only
// through direct calls.
void StatusmenuUpgrades::awake() {
    MainMenuUINavigator* nav = MainMenuUINavigator::Instance(gameObject().engine());
    if (!nav) return;
    nav->windowShown.add(
        [this](const WindowShown& shown) {
            if (shown.window != MainMenuUINavigator::kStatusUpgrades) return;
            // A Back step matches neither branch, which is what leaves the panel as it was.
            if (shown.step == WindowStep::Requirements) {
                displayReqPanel();
            } else if (shown.step == WindowStep::Control) {
                unDisplayReqPanel();
            }
        },
        this);
}

void StatusmenuUpgrades::displayReqPanel() {
    if (UpgradesMenuRequirementsPanel* requirements = panel.get()) requirements->Init();
}

void StatusmenuUpgrades::unDisplayReqPanel() {
    if (UpgradesMenuRequirementsPanel* requirements = panel.get()) requirements->unInit();
}

void StatusmenuUpgrades::refreshReqPanel() {
    if (UpgradesMenuRequirementsPanel* requirements = panel.get()) requirements->refresh();
}

bool StatusmenuUpgrades::requirementsShown() const {
    const UpgradesMenuRequirementsPanel* requirements = panel.get();
    return requirements && requirements->isActiveAndEnabled();
}

}  // namespace rg
