// What the mission tells a newcomer: where an arrow on the screen's edge goes for a threat out of
// view, the objective line's words, and the first mission's briefing for each device.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/HeadlessRunner.h"
#include "game/data/LevelModel.h"
#include "game/mission/Briefing.h"
#include "game/mission/EdgeArrow.h"
#include "game/mission/Objective.h"

namespace rg {
namespace {

// The window and the canvas differ in scale: half the window is 640x360 pixels, half the canvas
// 960x540 units, a factor of 1.5. Threats are given in window pixels from the top left, arrows
// come back in canvas units from the centre with y up.
constexpr glm::vec2 kScreen{1280.0f, 720.0f};
constexpr glm::vec2 kHalf{960.0f, 540.0f};  // the canvas at 1280x720, reference pixels
constexpr float kInset = 70.0f;

TEST(EdgeArrow, PointsFromTheCentreToAThreatOutOfViewOnTheEdgeOnItsSide) {
    enum class Side { None, Left, Right, Top, Bottom };
    struct Case {
        const char* what;
        glm::vec3 screenPoint;  // window pixels (y down) and depth
        Side side;
        float degrees;
    };
    // A point behind the camera is projected mirrored, so its side has to be turned over: x = 900
    // lies right of the centre at 640, but with depth -5 the threat is on the left. Exactly behind
    // there is no direction to mirror, and down is the agreed answer.
    const Case cases[] = {
        {"in view", {640, 360, 10}, Side::None, 0},
        {"in view at the very corner", {1280, 720, 10}, Side::None, 0},
        {"far right", {3000, 360, 10}, Side::Right, 0},
        {"far left", {-2000, 360, 10}, Side::Left, 180},
        {"above", {640, -900, 10}, Side::Top, 90},
        {"below", {640, 2000, 10}, Side::Bottom, -90},
        {"behind, projected right: it is on the left", {900, 360, -5}, Side::Left, 180},
        {"behind, projected high: it is low", {640, 100, -5}, Side::Bottom, -90},
        {"straight behind: turn round, the arrow points down", {640, 360, -5}, Side::Bottom, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EdgeArrow arrow = placeEdgeArrow(c.screenPoint, kScreen, kHalf, kInset);
        EXPECT_EQ(arrow.onScreen, c.side == Side::None);
        if (c.side == Side::None) continue;
        // The arrow keeps the inset from the edge, so it can go 960 - 70 = 890 units sideways and
        // 540 - 70 = 470 up or down. Only the coordinate across the expected edge is checked.
        const glm::vec2 reach = kHalf - glm::vec2(kInset);
        switch (c.side) {
            case Side::Right: EXPECT_FLOAT_EQ(arrow.position.x, reach.x); break;
            case Side::Left: EXPECT_FLOAT_EQ(arrow.position.x, -reach.x); break;
            case Side::Top: EXPECT_FLOAT_EQ(arrow.position.y, reach.y); break;
            case Side::Bottom: EXPECT_FLOAT_EQ(arrow.position.y, -reach.y); break;
            case Side::None: break;
        }
        // Angles are compared modulo a full turn, so that -180 passes for 180 and 270 for -90.
        EXPECT_NEAR(std::remainder(arrow.degrees - c.degrees, 360.0f), 0.0f, 0.01f) << arrow.degrees;
    }
}

TEST(EdgeArrow, ADiagonalThreatMeetsTheNearerEdgeAndTheArrowPointsAlongTheLine) {
    // Up and to the right at 45 degrees on a wide screen: the top edge comes first.
    const EdgeArrow arrow = placeEdgeArrow({640 + 5000, 360 - 5000, 10}, kScreen, kHalf, kInset);
    EXPECT_FALSE(arrow.onScreen);
    // The line climbs as fast as it runs to the right, and the arrow's area is 890 by 470, so it
    // meets the top at y = 470 with x also 470.
    EXPECT_FLOAT_EQ(arrow.position.y, kHalf.y - kInset);
    EXPECT_FLOAT_EQ(arrow.position.x, kHalf.y - kInset);
    EXPECT_NEAR(arrow.degrees, 45.0f, 0.01f);
    // A marker in view still gets its place on the edge, towards the thing.
    const EdgeArrow inView = placeEdgeArrow({1000, 360, 10}, kScreen, kHalf, kInset);
    EXPECT_TRUE(inView.onScreen);
    EXPECT_FLOAT_EQ(inView.position.x, kHalf.x - kInset);
}

TEST(Objective, TheLineSaysWhatWinsAndHowFarAlong) {
    HeadlessRunner run;  // whose culture writes the numbers
    struct Case {
        // The fourth value is the percentage on the pad. -1 means there is none to show and leaves
        // the number out, while 0 is a real value and is written as "0%".
        Objective objective;
        const char* line;
    };
    const Case cases[] = {
        {{ObjectiveKind::DownThePoachers, 0, 1}, "Down the poachers 0/1"},
        {{ObjectiveKind::DownThePoachers, 2, 3}, "Down the poachers 2/3"},
        {{ObjectiveKind::StandOnThePad, 0, 0, -1}, "Stand on the pad"},
        {{ObjectiveKind::StandOnThePad, 0, 0, 0}, "Stand on the pad 0%"},
        {{ObjectiveKind::StandOnThePad, 0, 0, 40}, "Stand on the pad 40%"},
        {{ObjectiveKind::OutlastTheWaves, 0, 2}, "Outlast the waves 0/2"},
        {{ObjectiveKind::OutlastTheWaves, 12, 12}, "Outlast the waves 12/12"},
    };
    for (const Case& c : cases) EXPECT_EQ(objectiveLine(c.objective), c.line);
}

TEST(Briefing, TheFirstMissionAddsTheObjectiveAndTheControlsOfTheDeviceInUse) {
    LevelModel record;
    record.levelMessage = "The morning train is leaving the depot.";
    struct Case {
        const char* key;
        ObjectiveKind objective;
        ControlDevice device;
        // Parts that must appear in the text, and below them parts that must not. The second list
        // catches the controls of the wrong device, a pad named in a mission won by outlasting
        // waves, and a second mission that still explains the basics.
        std::vector<const char*> says;
        std::vector<const char*> never;
    };
    const Case cases[] = {
        {"1-standard-1", ObjectiveKind::DownThePoachers, ControlDevice::KeyboardAndMouse,
         {"down the poachers, then stand on the glowing pad", "the mouse aims", "left button fires", "WASD",
          "Esc pauses"},
         {"drag"}},
        {"1-standard-1", ObjectiveKind::DownThePoachers, ControlDevice::Touch,
         {"down the poachers", "drag on the right to aim", "FIRE", "SCOPE", "stick"},
         {"mouse", "WASD"}},
        {"1-standard-1", ObjectiveKind::OutlastTheWaves, ControlDevice::Touch, {"outlast the waves"}, {"pad"}},
        {"1-standard-2", ObjectiveKind::DownThePoachers, ControlDevice::Touch, {}, {"To win", "Controls"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string text = briefingText(c.key, record, c.objective, c.device);
        // This holds for the second mission too, whose first list is empty: the story is there
        // though the help is left out.
        EXPECT_TRUE(text.starts_with(record.levelMessage)) << "the story comes first";
        for (const char* part : c.says) EXPECT_NE(text.find(part), std::string::npos) << part;
        for (const char* part : c.never) EXPECT_EQ(text.find(part), std::string::npos) << part;
    }
}

}  // namespace
}  // namespace rg
