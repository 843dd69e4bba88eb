#include "game/menu/arsenal/StatusmenuUpgrades.h"

#include "game/menu/arsenal/UpgradesMenuRequirementsPanel.h"

namespace rg {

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
