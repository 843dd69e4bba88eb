// HudCover: keeps the HUD out of sight while something covers the mission view — the pause menu,
// the end menus, the kill cam — so no bar, label or figure is drawn over them. The HUD comes
// back when the last cover goes, unless the mission had it hidden itself (the cut scene).
//
// It hides the HUD's object only while a cover is up and it was the one to hide it; the
// GameManager's own switching of the HUD (cut scene, hand-over) is left as it is.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameObject;

class HudCover : public Component {
  public:
    // --- Set in the scene
    Ref<GameObject> hud;
    std::vector<Ref<GameObject>> covers;  // any of them active in the hierarchy covers the view

    bool covered() const;

    void lateUpdate() override;
    // `covered=true hidden=true`
    std::string describe() const override;

  private:
    bool hidden_ = false;  // this cover took the HUD away and owes it back
};

}  // namespace rg
