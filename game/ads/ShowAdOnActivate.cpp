/*
 * Asks the provider for an interstitial on every enable, outside the mission pacing, and does
 * nothing without a provider.
 */
#include "game/ads/ShowAdOnActivate.h"

#include "kits/ads/AdsService.h"

namespace rg {

void ShowAdOnActivate::onEnable() {
    if (AdsService* ads = AdsService::sharedInstance()) ads->showInterstitial(adIndexToShow);
}

std::string ShowAdOnActivate::describe() const {
    return "adIndexToShow=" + std::to_string(adIndexToShow);
}

}  // namespace rg
