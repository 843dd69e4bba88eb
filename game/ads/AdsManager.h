// AdsManager: the game-wide service that starts the advertising provider with the player's consent
// and paces the full-screen adverts before missions (InterstitialPacing.h): it counts the play
// while the game runs and decides, as each mission starts, whether an advert comes first.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/PersistentSingleton.h"
#include "game/ads/InterstitialPacing.h"

namespace rg {

class AdsManager : public PersistentSingleton<AdsManager> {
  public:
    // Starts the provider with the consent (true when the player agreed to personalised adverts)
    // and has it load the first rewarded video, placement 0.
    void InitiliaseAds(bool consent);

    // `mission` (its level key) starts: shows the interstitial, placement 0, when one is due and
    // the provider is there. Returns whether an advert is on screen now.
    bool missionStarting(std::string_view mission);
    // A mission ended, won or lost.
    void missionFinished();
    const InterstitialPacing& pacing() const { return pacing_; }

    void update() override;  // counts the play, in game seconds
    // `finished=4 play=412 lastAdvert=230 last="1-standard-4"@380`
    std::string describe() const override;

  protected:
    void onSingletonAwake() override;  // reads the pacing from the settings store

  private:
    InterstitialPacing pacing_;
};

}  // namespace rg
