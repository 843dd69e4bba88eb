// SaveStatusNotice: a short notice on screen while the game cannot save (a full or read-only
// disk). Play goes on, with the progress kept in memory and every change trying to save again;
// the notice tells the player so before they close the game, and goes once a save succeeds.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameObject;

class SaveStatusNotice : public Component {
  public:
    static constexpr const char* kText = "Progress is not being saved";

    Ref<GameObject> notice;  // shown while saves fail, hidden otherwise; may be absent

    // --- What the player sees
    bool shown() const { return m_shown; }

    void update() override;
    std::string describe() const override;  // "saving=ok", or "saving=failing" with the reason

  private:
    bool m_shown = false;
};

}  // namespace rg
