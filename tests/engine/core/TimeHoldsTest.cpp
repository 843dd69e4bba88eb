// Holds on game time: the game runs at the slowest of the base scale and the holds in force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Time.h"

namespace rg {
namespace {

TEST(TimeHolds, TheSlowestHoldRulesUntilItsOwnerLetsGo) {
    struct Step {
        std::string what;  // "hold owner scale", "release owner", "base scale", "clear"
        std::string owner;
        float scale;
        float expected;
    };
    const std::vector<Step> steps = {
        {"hold", "pause", 0.01f, 0.01f},
        {"hold", "message", 0.001f, 0.001f},
        {"release", "message", 0, 0.01f},  // the pause still holds
        {"hold", "pause", 0.5f, 0.5f},     // an owner's new hold replaces its old one
        {"base", "", 0.25f, 0.25f},        // a base below every hold wins
        {"release", "pause", 0, 0.25f},
        {"release", "nobody", 0, 0.25f},
        {"base", "", 1, 1},
        {"hold", "slow", -3, 0},  // negative counts as a full stop
        {"hold", "pause", 0.01f, 0},
        {"clear", "", 0, 1},
    };
    HeadlessRunner run;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what + " " + s.owner);
        if (s.what == "hold") Time::hold(s.owner, s.scale);
        if (s.what == "release") Time::release(s.owner);
        if (s.what == "base") Time::setTimeScale(s.scale);
        if (s.what == "clear") Time::releaseAllHolds();
        EXPECT_FLOAT_EQ(Time::timeScale(), s.expected);
    }
    EXPECT_FALSE(Time::isHeld("pause"));
    EXPECT_FLOAT_EQ(Time::baseTimeScale(), 1);
}

TEST(TimeHolds, GameTimeAdvancesAtTheHeldScale) {
    HeadlessRunner run;
    Time::hold("pause", 0.01f);
    run.advanceSeconds(1.0, TimeBase::Real);
    EXPECT_NEAR(run.gameTime(), 0.01, 1e-4);
    EXPECT_TRUE(Time::isHeld("pause"));
    Time::release("pause");
    run.advanceSeconds(1.0, TimeBase::Real);
    EXPECT_NEAR(run.gameTime(), 1.01, 1e-3);
}

TEST(TimeHolds, EachEngineKeepsItsOwn) {
    HeadlessRunner first;
    Time::hold("pause", 0.01f);
    HeadlessRunner second;  // now the current engine
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(Time::isHeld("pause"));
    EXPECT_FLOAT_EQ(first.engine().time().timeScale, 0.01f);
}

}  // namespace
}  // namespace rg
