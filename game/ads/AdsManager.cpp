/*
 * Joins the advert pacing to the advert provider and the settings store. The pacing is read once
 * on awake, grows by game time each frame, and is written back when a mission starts or finishes.
 * Without a provider a mission start is still recorded, as one without an advert.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "kits/ads/AdsService.h"

namespace rg {

void AdsManager::onSingletonAwake() {
    pacing_ = InterstitialPacing::load(Settings::instance());
}

void AdsManager::InitiliaseAds(bool consent) {
    AdsService* ads = AdsService::sharedInstance();
    if (!ads) return;
    ads->initialise(consent);
    ads->requestRewardedVideo(0);
}

bool AdsManager::missionStarting(std::string_view mission) {
    AdsService* ads = AdsService::sharedInstance();
    const bool due = ads && pacing_.dueFor(mission);
    if (due) {
        ads->showInterstitial(0);
    } else {
        log::info("ads: no full-screen advert before mission \"{}\" ({})", printable(mission),
                  pacing_.describe());
    }
    // The overlay is read after the request, so a due advert that did not come up counts as not
    // shown and the gap since the last one keeps running.
    const bool shown = due && ads->overlay() != nullptr;
    pacing_.missionStarted(mission, shown);
    pacing_.save(Settings::instance());
    return shown;
}

void AdsManager::missionFinished() {
    pacing_.missionFinished();
    pacing_.save(Settings::instance());
}

// Play is game time: a paused mission or a briefing that holds the game counts (next to) nothing.
void AdsManager::update() {
    pacing_.play(Time::deltaTime());
}

std::string AdsManager::describe() const {
    return pacing_.describe();
}

}  // namespace rg
