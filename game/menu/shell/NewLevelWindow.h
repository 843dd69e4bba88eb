// NewLevelWindow: the level-up window, shown once when the player's level has risen. Its OK
// control hands out the gift — one gold and a full energy bar — and closes it.
#pragma once

#include "engine/core/Component.h"

namespace rg {

class NewLevelWindow : public Component {
  public:
    static constexpr int kGiftGold = 1;

    void okButtonPressed();  // adds the gold and fills the energy (both saved), then hides the window
};

}  // namespace rg
