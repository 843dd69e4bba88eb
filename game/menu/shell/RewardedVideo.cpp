/*
 * Shows a ready video and at once requests another for the same placement; with no service or no
 * video ready, it returns false after filling the message pop-up, if given.
 */
#include "game/menu/shell/RewardedVideo.h"

#include "game/menu/shell/InfoPopUp.h"
#include "kits/ads/AdsService.h"

namespace rg {

bool playRewardedVideo(int placement, InfoPopUp* info) {
    AdsService* ads = AdsService::sharedInstance();
    if (!ads || !ads->isRewardedVideoAvailable(placement)) {
        if (info) info->initWithMessage("SORRY", "No Ads Available", {});
        return false;
    }
    ads->showRewardedVideo(placement);
    ads->requestRewardedVideo(placement);
    return true;
}

}  // namespace rg
