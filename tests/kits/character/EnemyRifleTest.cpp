// The poachers' rifle: it turns to the player, waits its reaction delay once it faces them, then
// fires at its interval, and its shots hurt the player and are counted like any other.
#include "kits/character/EnemyRifle.h"

#include <vector>

#include "engine/core/Random.h"
#include "tests/kits/character/ShootingRange.h"

namespace rg {
namespace {

// A poacher 40 ahead of the player, facing away from them.
class EnemyRifleTest : public ShootingRange {
  protected:
    EnemyRifleTest() {
        playerHealth = &player->addComponent<CharacterHealth>(100.0f);
        poacher = &createGameObject("Poacher");
        poacher->transform().setPosition({0, 0, 40});
        poacherHealth = &poacher->addComponent<CharacterHealth>(100.0f);
        GameObject& body = createGameObject("body", &poacher->transform());
        body.transform().setLocalPosition({0, 1.2f, 0});
        body.addComponent<BoxCollider>(glm::vec3(0.6f, 1.4f, 0.4f));
        rifle = &poacher->addComponent<EnemyRifle>();
        rifle->spreadDegrees = 0.0f;
        rifle->onShot().add([this](const ShotOutcome& shot) {
            shots.push_back(run.gameTime());
            results.push_back(shot.result);
        });
        CharacterEvents::of(run.engine()).playerDamaged.add([this](float d) { damage += d; });
        run.step();
    }
    GameObject* poacher;
    CharacterHealth* poacherHealth;
    CharacterHealth* playerHealth;
    EnemyRifle* rifle;
    std::vector<double> shots;
    std::vector<ShotResult> results;
    float damage = 0.0f;
};

TEST_F(EnemyRifleTest, TurnsToThePlayerWaitsItsReactionDelayThenFiresAtItsInterval) {
    rifle->turnSpeed = 180.0f;  // half a turn to face the player: about one second
    rifle->reactionDelay = 1.5f;
    rifle->fireInterval = 2.0f;
    rifle->damage = 6.0f;
    run.advanceSeconds(2.4);
    EXPECT_TRUE(rifle->engaged());
    EXPECT_TRUE(shots.empty()) << "still reacting at " << shots.front();
    EXPECT_NEAR(glm::dot(poacher->transform().forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-3f);

    run.advanceSeconds(4.0);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_NEAR(shots[0], 1.0 + 1.5, 0.1) << "facing after about a second, then the delay";
    EXPECT_NEAR(shots[1] - shots[0], 2.0, 0.02);
    EXPECT_EQ(results, (std::vector<ShotResult>{ShotResult::Body, ShotResult::Body}));
    EXPECT_FLOAT_EQ(playerHealth->health(), 88.0f);
    EXPECT_FLOAT_EQ(damage, 12.0f) << "the player's damage is counted";
    EXPECT_EQ(shotsCounted, 2) << "the enemies' shots are counted with the player's";
}

TEST_F(EnemyRifleTest, FindsThePlayerByItsTag) {
    EXPECT_EQ(rifle->target(), &player->transform());
}

TEST_F(EnemyRifleTest, HoldsFireAtATargetOutOfRangeAndTakesAimAgainWhenItComesBack) {
    rifle->reactionDelay = 1.0f;
    rifle->range = 30.0f;
    run.advanceSeconds(4.0);
    EXPECT_FALSE(rifle->engaged());
    EXPECT_TRUE(shots.empty());
    player->transform().setPosition({0, 0, 15});
    run.advanceSeconds(1.0 + 0.5);  // turning takes a little over a second at the default speed
    EXPECT_TRUE(rifle->engaged());
    run.advanceSeconds(1.5);
    EXPECT_EQ(shots.size(), 1u);
}

TEST_F(EnemyRifleTest, StopsWhenThePlayerOrThePoacherIsDead) {
    rifle->reactionDelay = 0.5f;
    rifle->fireInterval = 0.5f;
    run.advanceSeconds(3.0);
    ASSERT_FALSE(shots.empty());
    motor->Die();
    const std::size_t fired = shots.size();
    run.advanceSeconds(2.0);
    EXPECT_EQ(shots.size(), fired);
    EXPECT_FALSE(rifle->engaged());

    motor->Resurrect();
    run.advanceSeconds(2.0);
    EXPECT_GT(shots.size(), fired);
    HitRecord kill;
    kill.damage = 100.0f;
    poacherHealth->takeHit(kill);
    const std::size_t beforeDeath = shots.size();
    run.advanceSeconds(2.0);
    EXPECT_EQ(shots.size(), beforeDeath);
}

TEST_F(EnemyRifleTest, SpreadScattersItsShotsWithinTheCone) {
    rifle->reactionDelay = 0.0f;
    rifle->fireInterval = 0.1f;
    rifle->spreadDegrees = 3.0f;  // up to 2 across at 40: a body 0.6 wide is missed at times
    Random::setSeed(7);
    run.advanceSeconds(12.0);
    ASSERT_GT(results.size(), 60u);
    const auto hits = std::count(results.begin(), results.end(), ShotResult::Body);
    EXPECT_GT(hits, 0);
    EXPECT_LT(hits, static_cast<long>(results.size()));
}

}  // namespace
}  // namespace rg
