// The player's motor: dying and coming back, walking on its strip, facing its aim, its stance.
#include "kits/character/CharacterMotor.h"

#include <glm/geometric.hpp>

#include "tests/kits/character/CharacterFixture.h"

namespace rg {
namespace {

// Feeds the motor what a controller would (a walk strip, an aim, a stick, an aiming flag), runs
// frames, and reads back the position, the velocity and the weights that reach the PoseProbe.
// Deaths and returns go into the shared journal, where the listener's entries and the onDied
// handler's entries show their order. The train stands away from the origin, so a strip wrongly
// read in world coordinates would put the player in a visibly different place.
class CharacterMotorTest : public CharacterTest {
  protected:
    CharacterMotorTest() {
        train = &createGameObject("Train");
        train->transform().setPosition({10.0f, 0.0f, 0.0f});
        player = &createGameObject("Player");
        pose = &player->addComponent<PoseProbe>();
        player->addComponent<ListenerProbe>(journal);
        motor = &player->addComponent<CharacterMotor>();
        motor->onDied = [this] { journal.push_back("onDied"); };
        // One frame runs with the pose and the listener already in place, so each test begins with
        // a motor that has started.
        run.step();
    }
    glm::vec3 position() const { return player->transform().position(); }
    GameObject* train;
    GameObject* player;
    PoseProbe* pose;
    CharacterMotor* motor;
};

TEST_F(CharacterMotorTest, DiesOnceTellingItsListenersBeforeItsHandlerAndComesBack) {
    motor->Die();
    // The repeated call must add nothing to the journal, and the same holds for the second
    // Resurrect below.
    motor->Die();
    EXPECT_FALSE(motor->IsAlive());
    EXPECT_EQ(journal, (Journal{"dead", "onDied"}));
    run.advanceSeconds(1.0);
    // Compared exactly: after a second the weight must have landed on 1, not merely come close.
    EXPECT_EQ(pose->die, 1.0f);

    motor->Resurrect();
    motor->Resurrect();
    EXPECT_TRUE(motor->IsAlive());
    EXPECT_EQ(journal, (Journal{"dead", "onDied", "resurrected"}));
    run.advanceSeconds(1.0);
    EXPECT_EQ(pose->die, 0.0f);
}

TEST_F(CharacterMotorTest, TheDiedHandlerIsReplacedNotAdded) {
    int first = 0, second = 0;
    // Both assignments also displace the handler the fixture installed, so only the last one may
    // run.
    motor->onDied = [&] { ++first; };
    motor->onDied = [&] { ++second; };
    motor->Die();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(CharacterMotorTest, ADeadCharacterDropsItsInputAndStaysPut) {
    // No strip is set in this test, so only being dead can keep the character where it is.
    motor->setMoveInput({0.0f, 1.0f});
    motor->Die();
    const glm::vec3 before = position();
    run.advanceSeconds(1.0);
    EXPECT_EQ(motor->moveInput(), glm::vec2(0.0f));
    EXPECT_EQ(position(), before);
}

// One row per walk: the strip (in the train's frame, the train standing at x = 10), where the
// character starts, its aim and stick, and where it must be after five seconds of walking.
struct Walk {
    const char* name;
    bool box;
    // For a line these are its two ends; for a box they are opposite corners. With the train at x
    // = 10, local x from -1 to 1 means world x from 9 to 11.
    glm::vec3 a, b;
    glm::vec3 start;
    // In degrees: 0 faces +z, 90 faces +x and 180 faces -z.
    float yaw;
    // x is sideways and y is ahead, both relative to the yaw.
    glm::vec2 stick;
    glm::vec3 expected;
};

class StripWalks : public CharacterMotorTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(StripWalks, EndWhereTheStripAllows) {
    const Walk& w = GetParam();
    player->transform().setPosition(w.start);
    Transform* frame = &train->transform();
    // Set after the start position, so a character placed off the strip has to be brought onto it
    // by the motor.
    motor->setWalkStrip(w.box ? WalkStrip::box(frame, w.a, w.b) : WalkStrip::line(frame, w.a, w.b));
    motor->setAim(w.yaw, 0.0f);
    motor->setMoveInput(w.stick);
    run.advanceSeconds(5.0);
    EXPECT_NEAR(glm::distance(position(), w.expected), 0.0f, 0.01f)
        << position().x << "," << position().y << "," << position().z;
}

// The expected ends follow from a walk speed of 2.2 over five seconds, 11 units in all. In the
// first row only 5 units remain, so the walk stops at z = -20. In the last row the stick (-1, -1)
// is cut to length 1, giving 0.7071 per axis: x needs just 1 unit to reach the edge at 9, while z
// goes on for 5 * 2.2 * 0.7071, about 7.78, and ends near -17.78, still inside the box. Losing one
// axis at the edge must not slow the other.
INSTANTIATE_TEST_SUITE_P(Cases, StripWalks,
                         ::testing::Values(
                             // The roof line runs along the train from z = 0 to z = -20 at height 3.6.
                             Walk{"AheadAlongTheLineStopsAtItsEnd",
                                  false,
                                  {0, 3.6f, 0},
                                  {0, 3.6f, -20},
                                  {10, 3.6f, -15},
                                  180,
                                  {0, 1},
                                  {10, 3.6f, -20}},
                             Walk{"SidewaysOffTheLineGoesNowhere",
                                  false,
                                  {0, 3.6f, 0},
                                  {0, 3.6f, -20},
                                  {10, 3.6f, -5},
                                  90,
                                  {0, 1},
                                  {10, 3.6f, -5}},
                             Walk{"StartingOffTheLineIsPutOnIt",
                                  false,
                                  {0, 3.6f, 0},
                                  {0, 3.6f, -20},
                                  {0, 0, -8},
                                  0,
                                  {0, 0},
                                  {10, 3.6f, -8}},
                             Walk{"StrafingAcrossTheRoofBoxStopsAtItsEdge",
                                  true,
                                  {-1, 3.6f, 0},
                                  {1, 3.6f, -20},
                                  {10, 3.6f, -5},
                                  0,
                                  {1, 0},
                                  {11, 3.6f, -5}},
                             Walk{"DiagonalInTheBoxSlidesAlongTheEdge",
                                  true,
                                  {-1, 3.6f, 0},
                                  {1, 3.6f, -20},
                                  {10, 3.6f, -10},
                                  0,
                                  {-1, -1},
                                  {9, 3.6f, -10 - 5 * 2.2f * 0.7071f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterMotorTest, TheStripTravelsWithItsFrame) {
    motor->setWalkStrip(WalkStrip::line(&train->transform(), {0, 3.6f, 0}, {0, 3.6f, -20}));
    // The player gets no input, so the move from x = 10 to x = 30 can only come from the frame.
    train->transform().setPosition({30.0f, 0.0f, 0.0f});
    run.step();
    EXPECT_NEAR(position().x, 30.0f, 1e-4f);
}

TEST_F(CharacterMotorTest, FacesWhereItAimsAndWalksRelativeToThat) {
    // Yaw wraps into one turn, 450 - 360 = 90 here and -90 + 360 = 270 below, whereas pitch is
    // clamped to its limit.
    motor->setAim(450.0f, 80.0f);
    EXPECT_FLOAT_EQ(motor->aimYaw(), 90.0f);
    EXPECT_FLOAT_EQ(motor->aimPitch(), motor->maxAimPitch);
    motor->setAim(-90.0f, 10.0f);
    EXPECT_FLOAT_EQ(motor->aimYaw(), 270.0f);
    EXPECT_GT(motor->aimForward().y, 0.1f) << "a positive pitch looks up";
    EXPECT_LT(motor->aimForward().x, -0.9f);
    // A stick longer than 1 is shortened to 1, so it cannot make the character walk faster.
    motor->setMoveInput({0.0f, 3.0f});
    EXPECT_FLOAT_EQ(glm::length(motor->moveInput()), 1.0f);
    run.advanceSeconds(1.0);
    // The tolerance is tight enough to show that the body turns by yaw alone: tilted by the 10
    // degree pitch, its forward x would be about -0.985.
    EXPECT_NEAR(player->transform().forward().x, -1.0f, 1e-4f);
    // With no strip the walk is free, and one second from x = 0 along the aim covers about
    // walkSpeed units.
    EXPECT_NEAR(position().x, -motor->walkSpeed, 0.05f);
    EXPECT_NEAR(glm::length(motor->velocity()), motor->walkSpeed, 0.01f);
    EXPECT_GT(pose->walk, 0.9f);
}

TEST_F(CharacterMotorTest, AimingRaisesTheRifleSlowsTheWalkAndKneelsWhenStill) {
    motor->setAiming(true);
    motor->setMoveInput({0.0f, 1.0f});
    run.advanceSeconds(1.0);
    EXPECT_EQ(pose->aim, 1.0f);
    EXPECT_EQ(pose->kneel, 0.0f) << "no kneeling on the move";
    EXPECT_NEAR(glm::length(motor->velocity()), motor->walkSpeed * motor->aimingWalkFactor, 0.01f);

    // Still aiming, but with the stick released: standing still is what brings on the kneel.
    motor->setMoveInput({0.0f, 0.0f});
    run.advanceSeconds(1.0);
    EXPECT_EQ(pose->kneel, 1.0f);
    EXPECT_EQ(pose->walk, 0.0f);

    // Lowering the rifle ends the kneel too, although the character still has not moved.
    motor->setAiming(false);
    run.advanceSeconds(1.0);
    EXPECT_EQ(pose->aim, 0.0f);
    EXPECT_EQ(pose->kneel, 0.0f);
}

// Held at the ready, the rifle rests part-raised instead of low: aiming still raises it fully, and
// a dead character lets it drop whatever the ready weight.
TEST_F(CharacterMotorTest, TheReadyWeightHoldsTheRiflePartRaisedWhileNotAiming) {
    struct Case {
        float ready;
        bool aiming, alive;
        float aim;
    };
    // The rows run in order on one motor, so each starts from the weight the row before it left.
    // The last two go outside the range: 1.7 counts as 1 and -1 as 0.
    for (const Case c : {Case{0.0f, false, true, 0.0f}, Case{0.55f, false, true, 0.55f},
                         Case{0.55f, true, true, 1.0f}, Case{0.55f, false, false, 0.0f},
                         Case{1.7f, false, true, 1.0f}, Case{-1.0f, false, true, 0.0f}}) {
        SCOPED_TRACE(::testing::Message() << c.ready << (c.aiming ? " aiming" : "") << (c.alive ? "" : " dead"));
        motor->readyAimWeight = c.ready;
        motor->setAiming(c.aiming);
        if (!c.alive) motor->Die();
        // Long enough for the weight to settle from the previous row's value, even over the full
        // way from 1 down to 0.
        run.advanceSeconds(1.5);
        EXPECT_NEAR(pose->aim, c.aim, 1e-4f);
        // Without this the rows after the dead one would run on a dead character and read 0.
        if (!c.alive) motor->Resurrect();
    }
}

}  // namespace
}  // namespace rg
