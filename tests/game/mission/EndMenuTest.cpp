// Around the end menus: the request to rate the game, only after a success and once a day at most,
// and the double reward for a rewarded video.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "MissionFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "engine/core/SystemActions.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/mission/GameManager.h"
#include "game/mission/GamePlayUIManager.h"
#include "game/mission/MissionMenu.h"
#include "game/mission/MissionPauseMenu.h"
#include "game/control/StorePage.h"
#include "kits/ads/AdsService.h"

namespace rg {
namespace {

// The tests end missions through LevelEndEvent and then read or tap the canvas as a player would.
// Links land in a list instead of leaving the test, and the whole list is compared, so a link
// opened too often fails as surely as a missing one.
class EndMenuTest : public testing::MissionTest {
  protected:
    // Links the game asks the device to open, from now on.
    void recordOpenedLinks() {
        setOpenUrlHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    std::vector<std::string> opened;
};

TEST_F(EndMenuTest, AsksForARatingOnlyAfterASuccessAtMostOnceADayUntilThePlayerRates) {
    struct Mission {
        bool won;
        int hoursLater;      // since the mission before, on the clock
        const char* answer;  // what the player does with the request: "Rate", "Cancel" or nothing
        bool asked;
    };
    // The rows form one story on a running clock, so their order matters. From 09:00 the missions
    // end at 09:00, 10:00, 11:00 (asked) and 13:00, then the next day at 13:00, 14:00 (asked) and
    // 15:00, and the day after at 15:00 (asked). The second request comes 27 hours after the
    // first, the third 25 hours after the second.
    const std::vector<Mission> missions = {
        {true, 0, "", false},        // the very first mission after installing
        {false, 1, "", false},       // a failure never asks
        {true, 1, "Cancel", true},   // the day's first success after that
        {true, 2, "", false},        // the same day again
        {false, 24, "", false},      // the next day, but a failure
        {true, 1, "", true},         // the next day's first success, left unanswered
        {true, 1, "", false},        // still that day
        {true, 24, "Rate", true},    //
        {true, 48, "", false},       // rated: never again
    };
    // 09:00 local time (UTC+2).
    clock.setNow(std::chrono::sys_days{std::chrono::year{2026} / 5 / 4} + std::chrono::hours(7));
    clock.setOffset(std::chrono::hours(2));
    // The clock is set before the game is played, so nothing in the mission sees another date.
    play();
    recordOpenedLinks();
    for (std::size_t i = 0; i < missions.size(); ++i) {
        SCOPED_TRACE(i + 1);
        clock.advance(std::chrono::hours(missions[i].hoursLater));
        // The counter is read before the mission ends and is already one ahead of the index: it
        // goes up as a mission begins, and failed missions count as well.
        EXPECT_EQ(Settings::instance().getInt(GamePlayUIManager::kRateCountKey), static_cast<int>(i) + 1);
        game().LevelEndEvent(missions[i].won);
        EXPECT_EQ(object("Canvas/Rate Us").activeSelf(), missions[i].asked);
        // An empty answer has the terminating zero as its first character, so nothing is tapped
        // and the request stays open.
        if (*missions[i].answer) tap(std::string("Canvas/Rate Us/") + missions[i].answer);
        // A request left unanswered is put away by hand. Otherwise it could still be showing at
        // the next check and pass for a new one.
        if (object("Canvas/Rate Us").activeSelf()) object("Canvas/Rate Us").setActive(false);
        // Success and failure have separate menus, each with a Replay button of its own. The step
        // afterwards lets the replay take effect before the next round reads the counter.
        tap(missions[i].won ? "Canvas/Success Menu/Replay" : "Canvas/Fail Menu/Replay");
        runner->step();
    }
    EXPECT_TRUE(Settings::instance().hasKey(GamePlayUIManager::kRatedKey));
    // Two of the three requests were not answered with Rate, so exactly one link is expected;
    // Cancel opens none.
    EXPECT_EQ(opened, std::vector<std::string>{storePageLink()});
}

TEST_F(EndMenuTest, TheNextLocalDayAsksAgainThoughUtcIsStillOnTheSameDay) {
    // 20:00 UTC is 22:00 local (UTC+2); three hours on, the local day has turned and UTC's has not.
    clock.setNow(std::chrono::sys_days{std::chrono::year{2026} / 5 / 4} + std::chrono::hours(20));
    clock.setOffset(std::chrono::hours(2));
    play();
    // The first success after installing is never followed by a request, the second is, at 22:00
    // local time. Before the third the clock moves to 01:00 local time, which is 23:00 UTC on the
    // old date, so a day counted in UTC would not ask again.
    for (const bool asked : {false, true, true}) {
        SCOPED_TRACE(Settings::instance().getInt(GamePlayUIManager::kRateCountKey));
        if (Settings::instance().getInt(GamePlayUIManager::kRateCountKey) == 3) clock.advance(std::chrono::hours(3));
        game().LevelEndEvent(true);
        EXPECT_EQ(object("Canvas/Rate Us").activeSelf(), asked);
        // Hidden in every round, whether or not it was shown, so the next check sees only what the
        // next mission does.
        object("Canvas/Rate Us").setActive(false);
        tap("Canvas/Success Menu/Replay");
        runner->step();
    }
}

TEST_F(EndMenuTest, TheFiguresReadAsThePlayerExpectsThem) {
    struct Case {
        int kills, shots, damage, reward, hits, heads, xp;
        const char *killsText, *shotsText, *damageText, *rewardText, *accuracyText, *headsText, *xpText;
    };
    play();
    MissionMenu& menu = get<MissionMenu>("Canvas/Success Menu");
    // Accuracy is hits over shots, rounded to the nearest whole percent: 2 of 3 reads 67%, and
    // 1202 of 1203 reads 100%. No shots at all reads 0% instead of dividing by zero. Reward, head
    // shots and XP have their thousands separated, while shots and damage are written plain, as in
    // 1203 and 1234hp.
    for (const Case& c : {Case{3, 12, 37, 1500, 6, 2, 25, "3", "12", "37hp", "$1,500", "50%", "2", "+25 XP"},
                          Case{0, 0, 0, 0, 0, 0, 0, "0", "0", "0hp", "$0", "0%", "0", "+0 XP"},
                          Case{14, 1203, 1234, 1000000, 1202, 1000, 1500, "14", "1203", "1234hp", "$1,000,000",
                               "100%", "1,000", "+1,500 XP"},
                          Case{2, 3, 0, 10, 2, 0, 5, "2", "3", "0hp", "$10", "67%", "0", "+5 XP"}}) {
        game().totalKills = c.kills;
        game().totalBulletsFired = c.shots;
        game().totalDamageTaken = c.damage;
        game().totalMissionReward = c.reward;
        game().totalHits = c.hits;
        game().totalHeadShots = c.heads;
        game().totalXpReward = c.xp;
        // Init reads the totals afresh on each call, so one menu serves all the cases.
        menu.Init(true);
        EXPECT_EQ(get<Text>("Canvas/Success Menu/Kills").text(), c.killsText);
        EXPECT_EQ(get<Text>("Canvas/Success Menu/Shots").text(), c.shotsText);
        EXPECT_EQ(get<Text>("Canvas/Success Menu/Damage").text(), c.damageText);
        EXPECT_EQ(get<Text>("Canvas/Success Menu/Reward").text(), c.rewardText);
        EXPECT_EQ(get<Text>("Canvas/Success Menu/Accuracy").text(), c.accuracyText);
        EXPECT_EQ(get<Text>("Canvas/Success Menu/Head Shots").text(), c.headsText);
        EXPECT_EQ(get<Text>("Canvas/Success Menu/XP").text(), c.xpText);
    }
}

TEST_F(EndMenuTest, WithoutAVideoTheDoubleRewardSaysSoAndPaysNothing) {
    play();
    AdsService& ads = *AdsService::sharedInstance();
    ads.initialise(true);
    ads.setRewardedVideosEnabled(false);
    game().LevelEndEvent(true);
    // Read after the mission has ended, so whatever the success itself pays is already included
    // and only the button's effect is measured.
    const int money = GlobalGameController::Instance().getMoney();
    tap("Canvas/Success Menu/Double Reward");
    EXPECT_TRUE(object("Canvas/Message").activeSelf());
    EXPECT_EQ(get<Text>("Canvas/Message/Heading").text(), "Sorry Honey");
    EXPECT_EQ(get<Text>("Canvas/Message/Content").text(), "No Video Ads Available");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f) << "this message does not hold the game";
    // The button stays because nothing was paid; once a video has started it disappears, as the
    // next test shows.
    EXPECT_TRUE(object("Canvas/Success Menu/Double Reward").activeSelf());
    EXPECT_EQ(GlobalGameController::Instance().getMoney(), money);
    EXPECT_EQ(ads.rewardedVideosShown(), 0);
}

TEST_F(EndMenuTest, TheDoubleRewardPaysAHundredAsTheVideoStarts) {
    play();
    AdsService& ads = *AdsService::sharedInstance();
    ads.initialise(true);
    // A video has to be requested and given its loading time before the button can show one. The
    // extra 0.1 s puts the wait clearly past kLoadSeconds.
    ads.requestRewardedVideo(0);
    advanceReal(AdsService::kLoadSeconds + 0.1);
    game().LevelEndEvent(true);
    const int money = GlobalGameController::Instance().getMoney();
    tap("Canvas/Success Menu/Double Reward");
    EXPECT_EQ(ads.rewardedVideosShown(), 1);
    // No time passes between the tap and this check, so the 100 is paid at the start of the video
    // and not on its completion. The next line makes sure it has been saved too.
    EXPECT_EQ(GlobalGameController::Instance().getMoney(), money + 100);
    EXPECT_EQ(savedInteger("money"), money + 100);
    // With the button gone, the same menu cannot pay the reward a second time.
    EXPECT_FALSE(object("Canvas/Success Menu/Double Reward").activeSelf());
}

TEST_F(EndMenuTest, ThePauseMenusRewardButtonOpensTheStorePage) {
    play();
    recordOpenedLinks();
    startPlaying();
    tap("Canvas/HUD/Pause");
    // This button shares its name with the one on the success menu but leads elsewhere: it opens
    // the store page and leaves the pause in place.
    tap("Canvas/Pause Menu/Double Reward");
    EXPECT_EQ(opened, std::vector<std::string>{storePageLink()});
    EXPECT_TRUE(game().isPaused) << "the store page leaves the game paused";
}

}  // namespace
}  // namespace rg
