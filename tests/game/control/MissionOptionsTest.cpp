// The options for play as the mission reads them from the settings store, and the aim speed's
// steps.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Settings.h"
#include "game/control/MissionOptions.h"

namespace rg {
namespace {

// The rows share no state. The last one expects the switches at their defaults, false and true,
// although rows before it stored other values, so each case must read from a store of its own.
TEST(MissionOptions, ReadsTheStoreWithDefaultsAndKeepsTheSpeedsInRange) {
    struct Case {
        const char* what;
        void (*store)(Settings&);
        MissionOptions expected;
    };
    // Expected values follow the order mouse speed, touch speed, inverted vertical, kill cam. A
    // stored 40 comes back as 3 and -3 as 0.25, the two ends of the range, while a missing key
    // gives its default.
    const Case cases[] = {
        {"nothing stored", [](Settings&) {}, {1.0f, 1.0f, false, true}},
        {"as the options store them",
         [](Settings& s) {
             s.setFloat(MissionOptions::kMouseSensitivityKey, 1.75f);
             s.setFloat(MissionOptions::kTouchSensitivityKey, 0.5f);
             s.setInt(MissionOptions::kInvertVerticalKey, 1);
             s.setInt(MissionOptions::kKillCamKey, 0);
         },
         {1.75f, 0.5f, true, false}},
        {"out of range, and a switch at 2",
         [](Settings& s) {
             s.setFloat(MissionOptions::kMouseSensitivityKey, 40.0f);
             s.setFloat(MissionOptions::kTouchSensitivityKey, -3.0f);
             s.setInt(MissionOptions::kInvertVerticalKey, 2);
         },
         {3.0f, 0.25f, true, true}},
        {"not a number, and a speed stored as text",
         [](Settings& s) {
             // NaN compares false with both ends of a range, so a clamp alone need not catch it;
             // the default is expected instead.
             s.setFloat(MissionOptions::kMouseSensitivityKey, std::numeric_limits<float>::quiet_NaN());
             s.setString(MissionOptions::kTouchSensitivityKey, "fast");
         },
         {1.0f, 1.0f, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings settings = Settings::open({});
        c.store(settings);
        const MissionOptions read = MissionOptions::read(settings);
        EXPECT_EQ(read.mouseSensitivity, c.expected.mouseSensitivity);
        EXPECT_EQ(read.touchSensitivity, c.expected.touchSensitivity);
        EXPECT_EQ(read.invertVertical, c.expected.invertVertical);
        EXPECT_EQ(read.killCam, c.expected.killCam);
    }
}

TEST(MissionOptions, TheAimSpeedStepsOnItsLadderAndStopsAtItsEnds) {
    struct Case {
        float from;
        int steps;
        float to;
    };
    // Rungs lie 0.25 apart from 0.25 to 3. A speed between rungs lands on one: 1.1 up by one gives
    // 1.25, not 1.35. Ten steps from 2.5 stop at 3.
    for (const Case& c : {Case{1.0f, 1, 1.25f}, Case{1.0f, -2, 0.5f}, Case{0.25f, -1, 0.25f},
                          Case{3.0f, 1, 3.0f}, Case{1.1f, 1, 1.25f}, Case{2.5f, 10, 3.0f}}) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.steps);
        EXPECT_FLOAT_EQ(MissionOptions::stepSensitivity(c.from, c.steps), c.to);
    }
}

}  // namespace
}  // namespace rg
