// AdsService: the advertising provider the game talks to — the six operations below, answered by a
// local test provider that puts real full-screen test adverts on screen (see AdOverlay.h).
//
//   if (AdsService* ads = AdsService::sharedInstance()) ads->showInterstitial(0);
//
// Consent: nothing is shown, loaded or personalised before initialise(consent); the consent given
// there is kept for the whole run, and a declined consent makes every advert non-personalised.
// Rewarded videos: a request loads one video per placement, available after kLoadSeconds of real
// time; showing it uses it up, so the caller requests the next one. They can be switched off
// (setRewardedVideosEnabled, or the settings key "ads.rewardedAvailable" = 0): then none is ever
// available, as when the network has no advert to fill.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "kits/ads/AdOverlay.h"

namespace rg {

class Engine;

class AdsService : public Component {
  public:
    static constexpr float kLoadSeconds = 1.5f;      // real seconds from request to available
    static constexpr float kRewardedSeconds = 5.0f;  // real seconds before a video can be closed
    static constexpr std::string_view kRewardedAvailableKey = "ads.rewardedAvailable";

    // --- The six operations
    // An engine's provider, made on first use on a hidden object kept across scene loads.
    // Without an engine: the current engine's, null when no engine is current.
    static AdsService& sharedInstance(Engine& engine);
    static AdsService* sharedInstance();
    // Starts the provider with the player's consent to personalised adverts. A second call only
    // updates the consent.
    void initialise(bool consent);
    // Starts loading a rewarded video for the placement (nothing if one is loading or loaded).
    void requestRewardedVideo(int placement);
    bool isRewardedVideoAvailable(int placement) const;
    // Shows the placement's loaded video; nothing (a log line) when none is available.
    void showRewardedVideo(int placement);
    // Shows a full-screen advert; nothing (a log line) before initialise.
    void showInterstitial(int placement);

    // --- State
    bool initialised() const { return initialised_; }
    bool personalised() const { return initialised_ && consent_; }
    bool rewardedVideosEnabled() const;  // the switch and the settings key together
    void setRewardedVideosEnabled(bool enabled) { rewardedEnabled_ = enabled; }
    // The advert on screen, or null. Only one is shown at a time; a show call while one is up is
    // dropped (a log line).
    AdOverlay* overlay() const;
    int interstitialsShown() const { return interstitialsShown_; }
    int rewardedVideosShown() const { return rewardedShown_; }

    std::string describe() const override;
    void update() override;

  private:
    struct Placement {
        float loadLeft = 0.0f;  // seconds until the requested video is loaded
        bool requested = false;
        bool loaded = false;
    };

    bool readyToShow(const char* what, int placement) const;
    void show(AdKind kind, int placement);

    bool initialised_ = false;
    bool consent_ = false;
    bool rewardedEnabled_ = true;
    std::map<int, Placement> placements_;
    Ref<AdOverlay> overlay_;
    int interstitialsShown_ = 0;
    int rewardedShown_ = 0;
};

}  // namespace rg
