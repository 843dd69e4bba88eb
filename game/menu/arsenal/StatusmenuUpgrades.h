// StatusmenuUpgrades: the upgrades window's root; it shows or hides the window's requirements
// panel as the navigator opens the window with or without it (a mission's requirements open it
// with the panel, any other control without; a back step leaves the panel as it was).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class UpgradesMenuRequirementsPanel;

class StatusmenuUpgrades : public Component {
  public:
    Ref<UpgradesMenuRequirementsPanel> panel;  // set in the scene

    void displayReqPanel();          // judged afresh: shown while a requirement is not met
    void unDisplayReqPanel();        // hidden
    void refreshReqPanel();          // judged afresh after a purchase, staying up
    bool requirementsShown() const;  // the panel is up

    // Follows the navigator's windows from its first showing on.
    void awake() override;
};

}  // namespace rg
