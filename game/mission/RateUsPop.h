// RateUsPop: the occasional request to rate the game.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace rg {

class RateUsPop : public Component {
  public:
    // Closes, remembers that the player rated ("HasRated"), and opens the game's store page.
    void RateButtonPressed();
    // Closes only: the request may come back after a later mission.
    void CancelButtonPressed();
    // `rated=false`
    std::string describe() const override;
};

}  // namespace rg
