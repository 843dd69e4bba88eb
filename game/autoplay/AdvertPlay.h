// AdvertPlay: a test advert over whatever screen is up (the interstitial before a mission, a
// rewarded video). It covers everything, so the player deals with it first: it waits for the
// close button (a rewarded video counts down before it shows one) and taps it.
#pragma once

#include "engine/core/Ref.h"

namespace rg {

class AdOverlay;
class AutoplayTurn;
class Engine;

class AdvertPlay {
  public:
    static constexpr double kGlance = 1.0;  // real seconds a player looks at an advert before closing it

    // The advert on the screen now, or null.
    static AdOverlay* openAdvert(Engine& engine);
    // Closes an open advert when it can; returns whether one is on the screen.
    bool step(Engine& engine, AutoplayTurn& turn);

  private:
    Ref<AdOverlay> seen_;  // the advert being looked at
};

}  // namespace rg
