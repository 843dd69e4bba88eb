/*
 * Decides from three facts whether a mission start brings an advert: missions finished, play since
 * the last advert, and play since the same mission last started. All times are points on one
 * growing count of play seconds, so only their differences matter, and clock time never enters. A
 * caller asks dueFor first, then reports the start with missionStarted, and saves.
 */
#include "game/ads/InterstitialPacing.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Settings.h"

namespace rg {

namespace {

// A stored time of play: finite and not below 0, else `fallback`.
double playTime(const Settings& settings, const char* key, double fallback) {
    const float stored = settings.getFloat(key, static_cast<float>(fallback));
    return std::isfinite(stored) && stored >= 0.0f ? stored : fallback;
}

}  // namespace

InterstitialPacing InterstitialPacing::load(const Settings& settings) {
    InterstitialPacing pacing;
    pacing.missionsFinished_ = std::max(0, settings.getInt(kMissionsFinishedKey, 0));
    pacing.playSeconds_ = playTime(settings, kPlaySecondsKey, 0.0);
    // An absent key must load as -1, because 0 would read as an advert shown at the very start of
    // play.
    pacing.lastShownAt_ = settings.hasKey(kLastShownKey) ? playTime(settings, kLastShownKey, 0.0) : -1.0;
    pacing.lastMission_ = settings.getString(kLastMissionKey);
    pacing.lastMissionAt_ = playTime(settings, kLastMissionAtKey, 0.0);
    // Times stored ahead of the play counted (a damaged store) count as now.
    pacing.lastShownAt_ = std::min(pacing.lastShownAt_, pacing.playSeconds_);
    pacing.lastMissionAt_ = std::min(pacing.lastMissionAt_, pacing.playSeconds_);
    return pacing;
}

void InterstitialPacing::save(Settings& settings) const {
    settings.setInt(kMissionsFinishedKey, missionsFinished_);
    settings.setFloat(kPlaySecondsKey, static_cast<float>(playSeconds_));
    // Left unwritten while no advert has been shown, which lets load tell "never" from a time of
    // 0.
    if (lastShownAt_ >= 0.0) settings.setFloat(kLastShownKey, static_cast<float>(lastShownAt_));
    settings.setString(kLastMissionKey, lastMission_);
    settings.setFloat(kLastMissionAtKey, static_cast<float>(lastMissionAt_));
}

void InterstitialPacing::play(double seconds) {
    if (std::isfinite(seconds) && seconds > 0.0) playSeconds_ += seconds;
}

bool InterstitialPacing::replay(std::string_view mission) const {
    // With a last start at 380, the same mission at 500 is a replay (120 seconds), but at 560 it
    // is not (180).
    return !lastMission_.empty() && mission == lastMission_ && playSeconds_ - lastMissionAt_ < kGapSeconds;
}

bool InterstitialPacing::dueFor(std::string_view mission) const {
    if (missionsFinished_ < kFreeMissions) return false;
    if (lastShownAt_ >= 0.0 && playSeconds_ - lastShownAt_ < kGapSeconds) return false;
    return !replay(mission);
}

void InterstitialPacing::missionStarted(std::string_view mission, bool withAdvert) {
    if (withAdvert) lastShownAt_ = playSeconds_;
    // Overwrites what replay compares with, so calling this before dueFor would make every named
    // mission look like a replay.
    lastMission_.assign(mission);
    lastMissionAt_ = playSeconds_;
}

void InterstitialPacing::missionFinished() {
    ++missionsFinished_;
}

std::string InterstitialPacing::describe() const {
    return fmt::format("finished={} play={:.0f} lastAdvert={} last=\"{}\"@{:.0f}", missionsFinished_,
                       playSeconds_,
                       lastShownAt_ < 0.0 ? std::string("never") : fmt::format("{:.0f}", lastShownAt_),
                       lastMission_, lastMissionAt_);
}

}  // namespace rg
