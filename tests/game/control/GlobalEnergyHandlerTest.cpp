// Energy refills over the shipped data with a fake wall clock: the running timer, the moment
// stored on pausing, the catch-up on resuming and at start, and clocks that move oddly.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "StartedGame.h"
#include "game/control/EnergyDateCode.h"

namespace rg {
namespace {

using namespace std::chrono_literals;
using testing::StartedGame;

class EnergyRefill : public StartedGame {
  protected:
    void SetUp() override {
        StartedGame::SetUp();
        game = &loaded();
        energy = &GlobalEnergyHandler::Instance();
    }

    void pause() { runner->engine().broadcastApplicationPause(true); }
    void resume() { runner->engine().broadcastApplicationPause(false); }
    int32_t storedEnergy() const { return GlobalDataHandler::Instance().getCurrentEnergy(); }

    GlobalGameController* game = nullptr;
    GlobalEnergyHandler* energy = nullptr;
};

TEST_F(EnergyRefill, PausingStoresTheMomentLessTheWholeSecondsGathered) {
    game->forceSetEnergy(4);
    energy->currentEnergyTimerValue = 42.6f;
    clock.setOffset(2h);
    pause();
    const std::int64_t expected = energycode::encodeMoment(energycode::utcNow(clock) - 42s, clock);
    EXPECT_EQ(GlobalDataHandler::Instance().getEnergyTimer(), std::to_string(expected));
    EXPECT_EQ(*liveOnDisk()->at("energyTimer").text(), std::to_string(expected));
    EXPECT_LT(expected, 0);  // marked as a local time
}

TEST_F(EnergyRefill, ResumingCreditsTheTimeAway) {
    struct Case {
        const char* what;
        int32_t energy;
        float timer;  // at pausing
        std::chrono::seconds away;
        std::chrono::seconds offsetAtPause, offsetAtResume;
        bool summerTime;  // the offset changes with the rules in between, not with a new zone
        int32_t expectedEnergy;
        float expectedTimer;
    };
    const Case cases[] = {
        // 42 s gathered + 200 s away = 242 s: four refills, capped at 10; the timer is kept.
        {"four refills due", 7, 42.6f, 200s, 0s, 0s, false, 10, 42.6f},
        // 10 s + 30 s = 40 s: no refill yet, the timer goes on from 40.
        {"less than a refill", 5, 10.9f, 30s, 0s, 0s, false, 5, 40.0f},
        {"exactly two refills", 3, 0.0f, 120s, 0s, 0s, false, 5, 0.0f},
        {"full energy credits nothing", 10, 12.0f, 200s, 0s, 0s, false, 10, 12.0f},
        // The moment is kept in UTC: flying from UTC+2 to UTC-5 adds no time away.
        {"time zone changed", 5, 10.9f, 30s, 2h, -5h, false, 5, 40.0f},
        // Summer time beginning or ending while away is no hour gained or lost either.
        {"summer time began", 5, 10.9f, 30s, 1h, 2h, true, 5, 40.0f},
        {"summer time ended", 5, 10.9f, 30s, 2h, 1h, true, 5, 40.0f},
        // The device clock set back an hour: no time away, no points, no negative timer.
        {"clock set back", 5, 10.9f, -3600s, 0s, 0s, false, 5, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock.setNow(testing::kTestNow);
        clock.setOffset(c.offsetAtPause);
        if (c.summerTime) {
            const auto change = testing::kTestNow + 15s;
            clock.setOffsetRule([c, change](std::chrono::system_clock::time_point utc) {
                return utc < change ? c.offsetAtPause : c.offsetAtResume;
            });
        }
        game->forceSetEnergy(c.energy);
        energy->currentEnergyTimerValue = c.timer;
        pause();
        clock.advance(c.away);
        if (!c.summerTime) clock.setOffset(c.offsetAtResume);
        resume();
        EXPECT_EQ(game->getCurrentEnergy(), c.expectedEnergy);
        EXPECT_EQ(savedInteger("energy"), c.expectedEnergy);
        EXPECT_FLOAT_EQ(energy->currentEnergyTimerValue, c.expectedTimer);
    }
}

TEST_F(EnergyRefill, TheTimerAddsAPointWhenItReachesTheRate) {
    game->forceSetEnergy(9);
    energy->currentEnergyTimerValue = 59.99f;
    runner->engine().frame(0.02f);
    EXPECT_EQ(storedEnergy(), 10);
    EXPECT_EQ(savedInteger("energy"), 10);
    EXPECT_EQ(energy->currentEnergyTimerValue, 0.0f);

    // At the top the timer stands still.
    energy->currentEnergyTimerValue = 5.0f;
    runner->advanceSeconds(2.0);
    EXPECT_EQ(energy->currentEnergyTimerValue, 5.0f);
}

TEST_F(EnergyRefill, TheTimerCountsGameTime) {
    game->forceSetEnergy(3);
    energy->currentEnergyTimerValue = 0;
    runner->advanceSeconds(30.0);
    EXPECT_NEAR(energy->currentEnergyTimerValue, 30.0f, 0.05f);
    runner->advanceSeconds(31.0);
    EXPECT_EQ(game->getCurrentEnergy(), 4);
    EXPECT_LT(energy->currentEnergyTimerValue, 1.5f);  // restarted from 0 at the refill
}

// A desktop window without focus keeps stepping frames; only the catch-up may pay for that time.
TEST_F(EnergyRefill, FramesRunWhilePausedAreNotCreditedTwice) {
    game->forceSetEnergy(3);
    energy->currentEnergyTimerValue = 0;
    pause();
    runner->advanceSeconds(90.0);
    clock.advance(90s);
    EXPECT_EQ(game->getCurrentEnergy(), 3);
    resume();
    EXPECT_EQ(game->getCurrentEnergy(), 4);  // 90 s away: one refill, once
    runner->advanceSeconds(20.0);
    EXPECT_EQ(game->getCurrentEnergy(), 4);
}

TEST_F(EnergyRefill, StartingTheGameCreditsTheTimeSinceTheLastPause) {
    struct Case {
        const char* what;
        bool paused;  // else the save holds "0", as the template does
        int32_t expectedEnergy;
    };
    for (const Case& c : {Case{"paused five minutes ago", true, 9}, Case{"never paused", false, 4}}) {
        SCOPED_TRACE(c.what);
        clock.setNow(testing::kTestNow);
        GlobalDataHandler::Instance().setCurrentEnergy(4);
        if (c.paused) {
            energy->currentEnergyTimerValue = 0;
            pause();
        } else {
            GlobalDataHandler::Instance().setEnergyTimer("0");
        }
        clock.advance(300s);
        newRun();
        game = &loaded();
        energy = &GlobalEnergyHandler::Instance();
        EXPECT_EQ(game->getCurrentEnergy(), c.expectedEnergy);
        // Only the frames since the announcement have run on the timer.
        EXPECT_GT(energy->currentEnergyTimerValue, 0.0f);
        EXPECT_LT(energy->currentEnergyTimerValue, 1.0f);
    }
}

// The stored moment is cleared when it is credited: starting again (after a crash, say) must not
// pay the same time away a second time.
TEST_F(EnergyRefill, TimeAwayIsCreditedOnceHoweverOftenTheGameStartsAfterIt) {
    struct Case {
        const char* what;
        bool resumeFirst;  // the time away is credited on resuming, before the restarts
    };
    for (const Case& c : {Case{"credited at the next start", false}, Case{"credited on resuming", true}}) {
        SCOPED_TRACE(c.what);
        clock.setNow(testing::kTestNow);
        game->forceSetEnergy(3);
        energy->currentEnergyTimerValue = 0;
        pause();
        clock.advance(300s);
        if (c.resumeFirst) {
            resume();
            EXPECT_EQ(game->getCurrentEnergy(), 8);
        }
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            newRun();
            game = &loaded();
            energy = &GlobalEnergyHandler::Instance();
            EXPECT_EQ(game->getCurrentEnergy(), 8);
            EXPECT_EQ(savedInteger("energy"), 8);
            EXPECT_EQ(*liveOnDisk()->at("energyTimer").text(), "0");
        }
    }
}

TEST_F(EnergyRefill, AStoredCodeThatIsNoNumberCreditsNothing) {
    for (const char* code : {"soon", "-8584923124854775808x", "", "99999999999999999999"}) {
        SCOPED_TRACE(code);
        game->forceSetEnergy(4);
        energy->currentEnergyTimerValue = 12.0f;
        GlobalDataHandler::Instance().setEnergyTimer(code);
        clock.advance(600s);
        resume();
        EXPECT_EQ(game->getCurrentEnergy(), 4);
        EXPECT_EQ(energy->currentEnergyTimerValue, 12.0f);
    }
}

TEST_F(EnergyRefill, NothingRunsBeforeTheDataIsLoaded) {
    const std::string stored = GlobalDataHandler::Instance().getEnergyTimer();
    newRun();
    runner->loadScene("IntroScene");
    runner->advanceSeconds(1.0);
    GlobalEnergyHandler& early = GlobalEnergyHandler::Instance();
    ASSERT_FALSE(early.ready());
    early.currentEnergyTimerValue = 30.0f;
    pause();
    clock.advance(600s);
    resume();
    early.catchUpEnergy();
    EXPECT_EQ(*liveOnDisk()->at("energyTimer").text(), stored);
    EXPECT_EQ(early.currentEnergyTimerValue, 30.0f);
}

}  // namespace
}  // namespace rg
