// AdsManager: the game-wide service that starts the advertising provider with the player's consent.
#pragma once

#include "game/control/PersistentSingleton.h"

namespace rg {

class AdsManager : public PersistentSingleton<AdsManager> {
  public:
    // Starts the provider with the consent (true when the player agreed to personalised adverts)
    // and has it load the first rewarded video, placement 0.
    void InitiliaseAds(bool consent);
};

}  // namespace rg
