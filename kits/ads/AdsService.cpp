/*
 * Keeps a load state for each placement number and puts one overlay on screen at a time. A request
 * starts a timer, update() runs it down and marks the video loaded, and showing the video spends
 * that mark. Both show calls go through readyToShow() first, so initialise() has to come before
 * either. The overlay is asked whether it is still open at each call, so its closing needs no
 * callback.
 */
#include "kits/ads/AdsService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"

namespace rg {

AdsService* AdsService::sharedInstance() {
    Engine* engine = Engine::currentOrNull();
    return engine ? &SingleInstance<AdsService>::obtain(*engine, "AdsService") : nullptr;
}

void AdsService::initialise(bool consent) {
    initialised_ = true;
    consent_ = consent;
    log::info("ads: initialised, {} adverts", consent ? "personalised" : "non-personalised");
}

void AdsService::requestRewardedVideo(int placement) {
    if (!initialised_) {
        log::warn("ads: rewarded video {} requested before initialise; ignored", placement);
        return;
    }
    // The first request creates the entry with both flags false; a repeated one leaves a running
    // timer as it is.
    Placement& p = placements_[placement];
    if (p.requested || p.loaded) return;
    p.requested = true;
    p.loadLeft = kLoadSeconds;
}

bool AdsService::isRewardedVideoAvailable(int placement) const {
    // Switching videos off only hides a loaded one: its flag stays set, so it is available again
    // once they are back on.
    if (!initialised_ || !rewardedVideosEnabled()) return false;
    const auto it = placements_.find(placement);
    return it != placements_.end() && it->second.loaded;
}

void AdsService::showRewardedVideo(int placement) {
    if (!readyToShow("rewarded video", placement)) return;
    if (!isRewardedVideoAvailable(placement)) {
        log::warn("ads: no rewarded video {} available to show", placement);
        return;
    }
    // Cleared as the video opens, so the placement's next request is accepted while this one is
    // still playing.
    placements_[placement].loaded = false;
    ++rewardedShown_;
    show(AdKind::RewardedVideo, placement);
}

void AdsService::showInterstitial(int placement) {
    if (!readyToShow("interstitial", placement)) return;
    ++interstitialsShown_;
    show(AdKind::Interstitial, placement);
}

bool AdsService::readyToShow(const char* what, int placement) const {
    if (!initialised_) {
        log::warn("ads: {} {} asked for before initialise; nothing shown", what, placement);
        return false;
    }
    if (overlay()) {
        log::warn("ads: {} {} asked for while an advert is on screen; dropped", what, placement);
        return false;
    }
    return true;
}

void AdsService::show(AdKind kind, int placement) {
    log::info("ads: showing {} {}", kind == AdKind::Interstitial ? "interstitial" : "rewarded video",
              placement);
    overlay_ = AdOverlay::open(kind, placement, personalised(), kRewardedSeconds);
}

bool AdsService::rewardedVideosEnabled() const {
    return rewardedEnabled_ && Settings::instance().getInt(kRewardedAvailableKey, 1) != 0;
}

AdOverlay* AdsService::overlay() const {
    AdOverlay* o = overlay_.get();
    // A closed overlay exists until the frame ends, but counts as gone here, so another advert can
    // follow at once.
    return o && o->isOpen() ? o : nullptr;
}

void AdsService::update() {
    for (auto& [placement, p] : placements_) {
        if (!p.requested) continue;
        // Unscaled time keeps loading going while the game is paused. With frames of 0.5 s, 1.5
        // falls to 1.0, 0.5 and 0, so the third update makes the video available.
        p.loadLeft -= Time::of(gameObject().engine()).unscaledDeltaTime();
        if (p.loadLeft > 0.0f) continue;
        p.requested = false;
        p.loaded = true;
    }
}

std::string AdsService::describe() const {
    std::string text = std::string("initialised=") + (initialised_ ? "true" : "false") +
                       " personalised=" + (personalised() ? "true" : "false");
    for (const auto& [placement, p] : placements_) {
        text += " rewarded" + std::to_string(placement) + "=" +
                (p.loaded      ? "loaded"
                 : p.requested ? "loading"
                               : "none");
    }
    return text;
}

}  // namespace rg
