// The kit's health component: hits take health, the character dies once at 0, through its motor
// when it has one, and its model falls.
#include "kits/character/CharacterHealth.h"

#include <limits>

#include "kits/character/CharacterMotor.h"
#include "tests/kits/character/CharacterFixture.h"

namespace rg {
namespace {

// Holds one character with 100 health, a pose probe and a listener probe, but no motor until a
// test adds one. The listener and the health's onDied handler write into the same journal, so
// comparing the whole journal checks both the order of the notifications and that none came twice.
class CharacterHealthTest : public CharacterTest {
  protected:
    CharacterHealthTest() {
        poacher = &createGameObject("Poacher");
        pose = &poacher->addComponent<PoseProbe>();
        health = &poacher->addComponent<CharacterHealth>(100.0f);
        poacher->addComponent<ListenerProbe>(journal);
        health->onDied = [this] { journal.push_back("onDied"); };
    }
    void hit(float damage) {
        HitRecord record;
        record.damage = damage;
        health->takeHit(record);
    }
    GameObject* poacher;
    PoseProbe* pose;
    CharacterHealth* health;
};

TEST_F(CharacterHealthTest, DiesOnTheHitThatEmptiesItAndIgnoresHitsAfterwards) {
    hit(40.0f);
    hit(40.0f);
    EXPECT_FALSE(health->isDead());
    EXPECT_FLOAT_EQ(health->health(), 20.0f);
    hit(20.0f);
    EXPECT_TRUE(health->isDead());
    EXPECT_EQ(health->health(), 0.0f);
    EXPECT_EQ(journal, (Journal{"dead", "onDied"}));
    // Neither more damage nor negative damage reaches a dead character: -50 would otherwise lift
    // the health from 0 to 50, and a second death would add to the journal.
    hit(20.0f);
    hit(-50.0f);
    EXPECT_EQ(journal, (Journal{"dead", "onDied"}));
    EXPECT_EQ(health->health(), 0.0f);
}

TEST_F(CharacterHealthTest, OverkillStopsAtZeroAndDamageThatIsNoNumberChangesNothing) {
    // NaN and infinity are both dropped before they touch the health. Infinity does not count as a
    // very large hit, unlike the finite 1000 further down, which kills and leaves exactly 0.
    hit(std::numeric_limits<float>::quiet_NaN());
    hit(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(health->health(), 100.0f);
    hit(-30.0f);
    EXPECT_FLOAT_EQ(health->health(), 100.0f) << "never above the maximum";
    hit(1000.0f);
    EXPECT_EQ(health->health(), 0.0f);
    EXPECT_TRUE(health->isDead());
}

TEST_F(CharacterHealthTest, TheDiedNotificationIsASingleReplaceableHandler) {
    int first = 0, second = 0;
    health->onDied = [&] { ++first; };
    health->onDied = [&] { ++second; };
    hit(100.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(CharacterHealthTest, TheModelFallsOverAMomentAfterDeath) {
    run.step();
    hit(100.0f);
    run.step();
    // One frame after the hit the weight lies strictly between 0 and 1, so the fall is blended
    // over frames; one more second is enough for it to reach exactly 1.
    EXPECT_GT(pose->die, 0.0f);
    EXPECT_LT(pose->die, 1.0f);
    run.advanceSeconds(1.0);
    EXPECT_EQ(pose->die, 1.0f);
}

TEST_F(CharacterHealthTest, AnInactiveCharacterLiesDownAtOnce) {
    // No frame is stepped in this test, so the weight must already be 1 when takeHit returns. An
    // inactive object cannot rely on later updates to blend it in.
    poacher->setActive(false);
    hit(100.0f);
    EXPECT_EQ(pose->die, 1.0f);
}

TEST_F(CharacterHealthTest, ACharacterWithAMotorDiesThroughItAndItsListenersHearItOnce) {
    // The motor is added after the health component, which still has to find it when the hit
    // comes. The listeners hear "dead" once although two components take part, then the motor's
    // handler runs, and the health's handler runs last.
    CharacterMotor& motor = poacher->addComponent<CharacterMotor>();
    motor.onDied = [this] { journal.push_back("motor died"); };
    hit(100.0f);
    EXPECT_FALSE(motor.IsAlive());
    EXPECT_EQ(journal, (Journal{"dead", "motor died", "onDied"}));
}

TEST_F(CharacterHealthTest, MaximumAndHealthStayInRange) {
    health->setHealth(150.0f);
    EXPECT_FLOAT_EQ(health->health(), 100.0f);
    health->setMaxHealth(60.0f);
    EXPECT_FLOAT_EQ(health->health(), 60.0f);
    // A negative maximum becomes 0 and pulls the health down with it. Being dead is kept apart
    // from having no health, so a character can stand at 0 without having died.
    health->setMaxHealth(-5.0f);
    EXPECT_EQ(health->maxHealth(), 0.0f);
    EXPECT_EQ(health->health(), 0.0f);
    EXPECT_FALSE(health->isDead()) << "only a hit kills";
}

}  // namespace
}  // namespace rg
