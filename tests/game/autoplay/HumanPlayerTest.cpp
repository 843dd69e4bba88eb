// The human-paced player: it takes in only a target that shows on the screen and that a ray from
// the camera reaches, a reaction time after it first shows; its hand turns no faster than a hand
// does and its aim settles while it holds on the target; it reads the HUD's objective line.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/autoplay/HudReading.h"
#include "game/autoplay/HumanAim.h"
#include "game/autoplay/HumanEyes.h"
#include "game/autoplay/RifleSight.h"
#include "tests/game/autoplay/TargetsRig.h"

namespace rg::testing {
namespace {

// Text parsing is checked on plain strings, then scene reading on HUD objects built by hand, and
// last the eyes and the hand against the simulated clock. In the timed tests neither the eyes nor
// the hand moves time on: the test asks them once a frame, passes in `now()` and a random stream,
// and steps the run in between. The delays, speeds and errors measured this way are held against
// the constants of `HumanEyes` and `HumanAim`, so retuning those moves the expected bounds with
// them.
TEST(HudObjective, ReadsEachFormOfTheLineAndNothingElse) {
    using Kind = HudObjective::Kind;
    struct Case {
        const char* line;
        Kind kind;
        // A `percent` of -1 means the line shows no percentage, which keeps it apart from a real
        // 0%.
        int done, total, percent;
    };
    // The rejected lines are near misses of accepted ones: a missing total, a negative count, a
    // missing percent sign, and words left over after a complete count. The parser therefore has
    // to match the whole line, not just its start.
    for (const Case& c : {Case{"Down the poachers 0/1", Kind::DownThePoachers, 0, 1, -1},
                          Case{"Down the poachers 12/15", Kind::DownThePoachers, 12, 15, -1},
                          Case{"Stand on the pad", Kind::StandOnThePad, 0, 0, -1},
                          Case{"Stand on the pad 40%", Kind::StandOnThePad, 0, 0, 40},
                          Case{"Outlast the waves 2/5", Kind::OutlastTheWaves, 2, 5, -1},
                          Case{"Down the poachers 1/", Kind::Unknown, 0, 0, -1},
                          Case{"Down the poachers -1/3", Kind::Unknown, 0, 0, -1},
                          Case{"Stand on the pad 40", Kind::Unknown, 0, 0, -1},
                          Case{"Outlast the waves 2/5 now", Kind::Unknown, 0, 0, -1},
                          Case{"", Kind::Unknown, 0, 0, -1}}) {
        SCOPED_TRACE(c.line);
        const HudObjective objective = parseObjective(c.line);
        EXPECT_EQ(objective.kind, c.kind);
        // For an unreadable line just the kind is checked; the numbers in those rows are not
        // compared with anything.
        if (c.kind == Kind::Unknown) continue;
        EXPECT_EQ(objective.done, c.done);
        EXPECT_EQ(objective.total, c.total);
        EXPECT_EQ(objective.percent, c.percent);
    }
}

// The HUD's pointers as its contract lays them out: arrows on the screen's edge, shown only while
// they point at a threat, danger red for one at the train; the shot marker turned towards the shot.
TEST_F(ThumbsRig, TheHudsPointersAndObjectiveAreReadAsThePlayerSeesThem) {
    const Scene& scene = SceneManager::activeScene();
    // `Absent` means there is no objective line in the scene at all, while `Unknown` is for a line
    // whose text fits none of the forms.
    EXPECT_EQ(HudReading::objective(scene).kind, HudObjective::Kind::Absent) << "no HUD line: nothing read";
    EXPECT_FALSE(HudReading::arrow(scene));
    EXPECT_FALSE(HudReading::shotMarker(scene));

    GameObject& hud = createUiObject("HUD", *run.find("Canvas"));
    GameObject& line = createUiObject("Objective", hud);
    createUiObject("Text", line).addComponent<Text>("Stand on the pad 40%");
    GameObject& arrows = createUiObject("Threat Arrows", hud);
    // The arrow's place relative to its parent also gives the direction it stands for. The
    // returned pointer lets the test hide an arrow later.
    const auto arrow = [&](const char* name, glm::vec2 at, glm::vec4 colour, bool shown) {
        GameObject& a = createUiObject(name, arrows);
        rectTransformOf(a)->setAnchoredPosition(at);
        a.addComponent<Image>(colour);
        a.setActive(shown);
        return &a;
    };
    const glm::vec4 white(1.0f), red(0.878f, 0.278f, 0.227f, 1.0f);
    // This red arrow is hidden and listed first, so a reader that ignored the active state would
    // report danger straight up the screen.
    arrow("Arrow 1", {0.0f, 500.0f}, red, false);
    arrow("Arrow 2", {-900.0f, 0.0f}, white, true);
    GameObject* biting = arrow("Arrow 3", {600.0f, -400.0f}, red, true);
    GameObject& marker = createUiObject("Shot Marker", hud);
    marker.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    run.step();

    const HudObjective objective = HudReading::objective(scene);
    EXPECT_EQ(objective.kind, HudObjective::Kind::StandOnThePad);
    EXPECT_EQ(objective.percent, 40);
    auto pointer = HudReading::arrow(scene);
    ASSERT_TRUE(pointer);
    EXPECT_TRUE(pointer->danger) << "the one at the train goes first";
    // The direction is the arrow's position made unit length: (600, -400) is 721.1 long, which
    // gives 0.832 and -0.555.
    EXPECT_NEAR(pointer->direction.x, 0.832f, 1e-3f);
    EXPECT_NEAR(pointer->direction.y, -0.555f, 1e-3f);
    biting->setActive(false);
    pointer = HudReading::arrow(scene);
    ASSERT_TRUE(pointer);
    EXPECT_FALSE(pointer->danger);
    EXPECT_NEAR(pointer->direction.x, -1.0f, 1e-4f) << "the hidden red one does not count";
    const auto shot = HudReading::shotMarker(scene);
    ASSERT_TRUE(shot);
    // The marker is read by its rotation, not its position: unturned it points right along (1, 0),
    // and 90 degrees about z carries that to (0, 1).
    EXPECT_NEAR(shot->direction.x, 0.0f, 1e-4f);
    EXPECT_NEAR(shot->direction.y, 1.0f, 1e-4f) << "turned a quarter round: up the screen";
    marker.setActive(false);
    EXPECT_FALSE(HudReading::shotMarker(scene)) << "gone once the marker fades";
}

class HumanPlayerTest : public TargetsRig {
  protected:
    // `*rifle` is used during construction, before googletest calls `SetUp`, so the rig has to
    // have its rifle ready by the end of its own constructor.
    HumanPlayerTest() : sight(*rifle), chance(7, 1) {}

    // Takes one look at the present moment and returns the target held, or null. It does not step
    // the run, so repeated calls without a step all see the same time.
    GameObject* look() {
        return eyes.choose(sight, *rifle->camera(), glm::vec2(Screen::width(), Screen::height()), now(), chance);
    }
    // Looks every frame for `seconds` of real time; returns when it first took a target in, or -1.
    double takenInWithin(double seconds) {
        const double from = now();
        // The look comes before the step, so a target already taken in gives 0.0. Callers
        // therefore test for at least 0.0, and -1.0 stays free to mean that time ran out.
        while (now() - from < seconds) {
            if (look()) return now() - from;
            run.step();
        }
        return -1.0;
    }

    RifleSight sight;
    RandomStream chance;
    // The eyes remember their target between looks; each test gets a new fixture and so starts
    // with nothing noticed.
    HumanEyes eyes;
};

TEST_F(HumanPlayerTest, WhatDoesNotShowOnTheScreenIsNeverTakenIn) {
    // Each dinosaur is hidden for a different reason: the cover at z = 10 stands in front of the
    // first, the second is behind the camera, and the third is about 85 degrees to the side (60
    // across, 5 ahead).
    cover({0.0f, 0.0f, 10.0f}, {6.0f, 0.5f}, 8.0f);
    dinosaur("Behind the wagon", {0.0f, 0.0f, 18.0f});
    dinosaur("Behind the player", {0.0f, 0.0f, -30.0f});
    dinosaur("Off to the side", {60.0f, 0.0f, 5.0f});
    EXPECT_EQ(takenInWithin(2.0), -1.0) << eyes.currentName();
    EXPECT_FALSE(eyes.noticing());

    DinoAI& open = dinosaur("In the open", {14.0f, 0.0f, 30.0f});
    ASSERT_GE(takenInWithin(2.0), 0.0);
    EXPECT_EQ(eyes.current(), &open.gameObject()) << "the nearer ones stay unseen";
    EXPECT_TRUE(eyes.inSight());
}

TEST_F(HumanPlayerTest, ATargetIsTakenInAboutAReactionTimeAfterItShowsAndAgainAfterItWasLost) {
    DinoAI& dino = dinosaur("Raptor", {60.0f, 0.0f, 5.0f});  // off to the side
    ASSERT_EQ(takenInWithin(0.5), -1.0);
    // The earliest delay is the reaction less its jitter. The latest adds the jitter and one look
    // interval, since a target may appear just after a look was made; 0.02 s is slack for about a
    // frame.
    const auto inReach = [](double delay) {
        return delay >= HumanEyes::kReaction - HumanEyes::kReactionJitter - 0.02 &&
               delay <= HumanEyes::kReaction + HumanEyes::kReactionJitter + HumanEyes::kLookEvery + 0.02;
    };
    double first = 0.0;
    for (int showing = 0; showing < 3; ++showing) {
        SCOPED_TRACE(showing);
        dino.transform().setPosition({4.0f, 0.0f, 30.0f});  // it steps out in front
        run.step();
        const double delay = takenInWithin(1.0);
        EXPECT_TRUE(inReach(delay)) << delay << " s";
        // Later showings are compared with the first one, not with each other.
        EXPECT_TRUE(showing == 0 || delay != first) << "each reaction drawn anew";
        if (showing == 0) first = delay;
        // Back out of view for longer than it is kept in mind.
        dino.transform().setPosition({60.0f, 0.0f, 5.0f});
        const double gone = now();
        double aimedAfter = 0.0;
        // The wait runs past `kForgetAfter` so that the next showing needs a full reaction again.
        // Looking goes on meanwhile, and `aimedAfter` ends as the last moment at which the lost
        // target was still returned.
        while (now() - gone < HumanEyes::kForgetAfter + 0.2) {
            if (look()) aimedAfter = now() - gone;
            run.step();
        }
        EXPECT_LE(aimedAfter, HumanEyes::kKeepAiming + HumanEyes::kLookEvery + 0.02)
            << "it aims where it last showed only for a moment";
        EXPECT_EQ(look(), nullptr);
    }
}

TEST_F(HumanPlayerTest, StaysAMomentOnItsTargetBeforeAMuchNearerOneDrawsItAway) {
    DinoAI& far = dinosaur("Far", {0.0f, 0.0f, 60.0f});
    ASSERT_GE(takenInWithin(1.0), 0.0);
    const double taken = now();
    DinoAI& near = dinosaur("Near", {3.0f, 0.0f, 12.0f});
    // The loop stops 0.05 s short of the limit to keep clear of the frame where the switch falls
    // due. Its looks also let the eyes notice the near one, as a single look after the limit has
    // to return it.
    while (now() - taken < HumanEyes::kStayAtLeast - 0.05) {
        EXPECT_EQ(look(), &far.gameObject()) << now() - taken << " s on it";
        run.step();
    }
    run.advanceSeconds(0.1, TimeBase::Real);
    EXPECT_EQ(look(), &near.gameObject());
    near.Die();
    run.advanceSeconds(HumanEyes::kLookEvery, TimeBase::Real);
    EXPECT_EQ(look(), &far.gameObject()) << "back at once when the one taken is gone";
}

TEST_F(HumanPlayerTest, TheHandTurnsNoFasterThanAHandAndItsAimSettlesWhileItHolds) {
    HumanAim hand(aim);
    DinoAI& dino = dinosaur("Raptor", {0.0f, 0.0f, 0.0f});
    const glm::vec3 eye = sight.eye();
    // 120 degrees to the right, 40 m out.
    const glm::vec3 point = eye + 40.0f * directionOf(aim.aimYawPitch() + glm::vec2(120.0f, 0.0f));
    // The body's middle is 1 m above the dinosaur's position, so lowering it by 1 m puts that
    // middle on `point`.
    dino.transform().setPosition(point - glm::vec3(0.0f, 1.0f, 0.0f));

    const float yawAtStart = aim.aimYawPitch().x;
    float fastest = 0.0f, lastYaw = yawAtStart;
    const double from = now();
    double arrived = -1.0;
    // The callback returns false so that all 180 frames run; the frames left after arrival are the
    // ones in which the aim settles.
    actUntil(180, [&] {
        hand.aimAt(dino.gameObject(), eye, point, hands.padFinger, false, now(), chance);
        const float yaw = aim.aimYawPitch().x;
        // `remainder` folds the difference into -180 to 180, so going from 179 to -179 counts as 2
        // degrees and not 358. At 60 frames a second, 2 degrees in a frame is 120 degrees a
        // second.
        fastest = std::max(fastest, std::abs(std::remainder(yaw - lastYaw, 360.0f)) * 60.0f);
        lastYaw = yaw;
        const float turned = std::abs(std::remainder(yaw - yawAtStart, 360.0f));
        // Arrival counts from 115 of the 120 degrees, as the hand's own error may keep it a little
        // off the point. Just the first such frame is recorded.
        if (arrived < 0.0 && turned > 115.0f) arrived = now() - from;
        return false;
    });
    EXPECT_LE(fastest, HumanAim::kTurnRate * 1.05f) << "degrees a second at the fastest frame";
    EXPECT_GE(arrived, 115.0 / HumanAim::kTurnRate) << "a bot would be there within a few frames";
    EXPECT_GT(arrived, 0.0) << "it gets there in the end";

    // Holding on it, the error shrinks from a couple of degrees to a fraction of one.
    const float settledError = hand.error(now());
    EXPECT_LT(settledError, 0.5f);
    hand.shotFired(chance);
    // Read at the same `now()` as the shot, so the error has had no time to shrink and equals the
    // full starting value.
    const float kicked = hand.error(now());
    EXPECT_NEAR(kicked, HumanAim::kFirstError, 1e-3f) << "the rifle's kick leaves the aim off again";
    actUntil(60, [&] {
        hand.aimAt(dino.gameObject(), eye, point, hands.padFinger, true, now(), chance);
        return false;
    });
    EXPECT_LT(hand.error(now()), kicked * 0.5f);
}

}  // namespace
}  // namespace rg::testing
