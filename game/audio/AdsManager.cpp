/*
 * Hands the consent to the advertising service before requesting a video; without a service, does
 * nothing.
 */
#include "game/audio/AdsManager.h"

#include "kits/ads/AdsService.h"

namespace rg {

void AdsManager::InitiliaseAds(bool consent) {
    AdsService* ads = AdsService::sharedInstance();
    if (!ads) return;
    ads->initialise(consent);
    ads->requestRewardedVideo(0);
}

}  // namespace rg
