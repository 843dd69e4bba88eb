// RewardedVideo: a rewarded video asked for from the menu.
#pragma once

namespace rg {

class InfoPopUp;

// Plays a rewarded video at `placement` when one is ready (true); otherwise `info`, when there is
// one, says "SORRY" / "No Ads Available". The caller pays the reward at once: the game never
// waits for a video to end.
bool playRewardedVideo(int placement, InfoPopUp* info);

}  // namespace rg
