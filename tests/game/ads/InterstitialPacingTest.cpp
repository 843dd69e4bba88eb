// When a full-screen advert may come before a mission: never in a new player's first three
// missions, at most one in three minutes of play, none on a quick replay; and the count of play
// and missions survives a restart.
#include "game/ads/InterstitialPacing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Settings.h"

namespace rg {
namespace {

// A history: `finished` missions, `lastMission` started `missionAgo` seconds of play ago, and the
// last advert `advertAgo` seconds ago (below 0: none yet; never later than that start: the same
// start when equal, else an earlier mission's).
InterstitialPacing history(int finished, double advertAgo, const char* lastMission, double missionAgo) {
    InterstitialPacing pacing;
    for (int i = 0; i < finished; ++i) pacing.missionFinished();
    pacing.play(10000.0 - std::max(advertAgo, missionAgo));
    if (advertAgo > missionAgo) {
        pacing.missionStarted("1-standard-1", true);
        pacing.play(advertAgo - missionAgo);
    }
    pacing.missionStarted(lastMission, advertAgo == missionAgo);
    pacing.play(missionAgo);
    return pacing;
}

TEST(InterstitialPacing, ComesOnlyAfterThreeMissionsAtMostOnceInThreeMinutesAndNotOnAQuickReplay) {
    struct Case {
        int finished;
        double advertAgo;  // seconds of play; below 0: never shown
        const char* lastMission;
        double missionAgo;
        const char* starting;
        bool due;
    };
    const Case cases[] = {
        {0, -1, "", 0, "1-standard-1", false},                   // the very first mission
        {2, -1, "1-standard-2", 60, "1-standard-3", false},      // two finished
        {3, -1, "1-standard-3", 60, "1-standard-4", true},       // the fourth mission
        {3, -1, "1-standard-3", 60, "1-standard-3", false},      // the third again, a minute on
        {3, -1, "1-standard-3", 179, "1-standard-3", false},     // just inside three minutes
        {3, -1, "1-standard-3", 180, "1-standard-3", true},      // a replay three minutes on
        {5, 100, "1-standard-5", 100, "1-standard-6", false},    // an advert 100 s ago
        {5, 179.5, "1-standard-5", 100, "1-standard-6", false},  // not quite three minutes
        {5, 180, "1-standard-5", 100, "1-standard-6", true},     // three minutes since
        {5, 600, "1-standard-5", 100, "1-standard-5", false},    // long since, but a quick replay
        {5, 600, "1-standard-5", 300, "1-standard-5", true},     // a slow replay
        {40, 1000, "1-standard-9", 500, "1-standard-10", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.finished << " finished, advert " << c.advertAgo << " s ago, " << c.lastMission
                     << " " << c.missionAgo << " s ago, then " << c.starting);
        const InterstitialPacing pacing = history(c.finished, c.advertAgo, c.lastMission, c.missionAgo);
        EXPECT_EQ(pacing.dueFor(c.starting), c.due) << pacing.describe();
    }
}

TEST(InterstitialPacing, AnAdvertShownStartsTheGapAgainAndOneNotShownDoesNot) {
    InterstitialPacing pacing;
    for (int i = 0; i < 3; ++i) pacing.missionFinished();
    ASSERT_TRUE(pacing.dueFor("1-standard-4"));
    pacing.missionStarted("1-standard-4", true);
    pacing.play(120.0);
    pacing.missionFinished();
    EXPECT_FALSE(pacing.dueFor("1-standard-5"));
    pacing.missionStarted("1-standard-5", false);  // none came
    pacing.play(61.0);
    EXPECT_TRUE(pacing.dueFor("1-standard-6"))
        << "three minutes since the advert, not since the last mission";
}

TEST(InterstitialPacing, TheCountsSurviveARestartAndDamagedValuesCountAsNow) {
    Settings store = Settings::open({});
    InterstitialPacing pacing;
    for (int i = 0; i < 4; ++i) pacing.missionFinished();
    pacing.play(500.0);
    pacing.missionStarted("1-standard-5", true);
    pacing.play(100.0);
    pacing.save(store);

    InterstitialPacing again = InterstitialPacing::load(store);
    EXPECT_EQ(again.missionsFinished(), 4);
    EXPECT_DOUBLE_EQ(again.playSeconds(), 600.0);
    EXPECT_FALSE(again.dueFor("1-standard-6")) << "the advert 100 s ago is remembered";
    again.play(80.0);
    EXPECT_TRUE(again.dueFor("1-standard-6"));

    // An advert stored in the future, a count below 0, a time that is no number.
    store.setFloat(InterstitialPacing::kLastShownKey, 1e9f);
    store.setInt(InterstitialPacing::kMissionsFinishedKey, -7);
    store.setString(InterstitialPacing::kPlaySecondsKey, "lots");
    InterstitialPacing damaged = InterstitialPacing::load(store);
    EXPECT_EQ(damaged.missionsFinished(), 0);
    EXPECT_DOUBLE_EQ(damaged.playSeconds(), 0.0);
    for (int i = 0; i < 3; ++i) damaged.missionFinished();
    EXPECT_FALSE(damaged.dueFor("1-standard-4")) << "an advert stored ahead of the play counts as just shown";
}

}  // namespace
}  // namespace rg
