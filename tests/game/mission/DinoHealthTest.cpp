// DinoHealth: on the player its hits count toward the mission's damage figure; death and return
// go through the kit's motor; regeneration; the engine-wide registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionFixture.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/LogCapture.h"
#include "game/mission/DinoHealth.h"
#include "game/mission/GameManager.h"
#include "kits/character/CharacterHealth.h"
#include "kits/character/CharacterMotor.h"
#include "kits/character/HitDelivery.h"

namespace rg {
namespace {

using testing::MissionLayout;
using DinoHealthTest = testing::MissionTest;

// Builds a layout whose extra step gives the object named Player a DinoHealth, and the kit's
// CharacterHealth too when asked. The step runs only once a test hands the layout to play(), after
// this function has returned, so the lambda copies the arguments; references to them would dangle.
MissionLayout playerWithHealth(float multiplier, bool takingDamage, bool kitHealthToo = false) {
    MissionLayout layout;
    layout.extra = [=](Scene& scene) {
        GameObject& player = *scene.find("Player");
        DinoHealth& health = player.addComponent<DinoHealth>();
        health.DamageMultiplier = multiplier;
        health.IsTakingDamage = takingDamage;
        if (kitHealthToo) player.addComponent<CharacterHealth>(100.0f);
    };
    return layout;
}

TEST_F(DinoHealthTest, HitsOnThePlayerCountTheirWholePointsAndTakeTheirShare) {
    struct Case {
        float multiplier;
        bool takingDamage;
        bool kitHealthToo;  // a player carrying the kit's health as well is still counted once
        std::vector<float> hits;
        float health;
        int counted;
    };
    // Points are cut to whole numbers hit by hit, not on the sum: 7.9 and 0.5 count 7 + 0 = 7,
    // where their sum of 8.4 would give 8. The multiplier touches only the health, 100 - 2 * 8.4 =
    // 83.2. With damage switched off the health stays at 100 while 7 + 30 = 37 is still counted.
    for (const Case& c : {Case{1, true, false, {7.9f}, 92.1f, 7}, Case{2, true, false, {7.9f, 0.5f}, 83.2f, 7},
                          Case{1, false, false, {7.9f, 30.0f}, 100.0f, 37},
                          Case{1, true, true, {7.9f, 30.0f}, 62.1f, 37}}) {
        SCOPED_TRACE(::testing::Message() << c.multiplier << (c.kitHealthToo ? " with the kit's health" : ""));
        play(playerWithHealth(c.multiplier, c.takingDamage, c.kitHealthToo));
        startPlaying();
        log::LogCapture log;
        for (float damage : c.hits) {
            HitRecord hit;
            hit.damage = damage;
            deliverHit(hit, object("Player"));
        }
        EXPECT_NEAR(get<DinoHealth>("Player").Health, c.health, 1e-4f);
        EXPECT_EQ(game().totalDamageTaken, c.counted);
        EXPECT_TRUE(log.contains("HHH"));
    }
}

TEST_F(DinoHealthTest, RunningOutKillsThePlayerThroughTheMotorAndHealingBringsItBack) {
    play(playerWithHealth(1, true));
    startPlaying();
    DinoHealth& health = get<DinoHealth>("Player");
    CharacterMotor& motor = get<CharacterMotor>("Player");
    // Set before the fatal blow, so the second that passes afterwards would restore about 10
    // points if a dead player regenerated.
    health.Regeneration = 10;
    health.Deal(150);
    EXPECT_FALSE(motor.IsAlive());
    EXPECT_EQ(health.Health, 0.0f);
    EXPECT_TRUE(object("Canvas/Fail Menu").activeSelf());
    runner->advanceSeconds(1);
    EXPECT_EQ(health.Health, 0.0f) << "no regeneration while dead";
    // A hit after death must leave the health at 0 rather than push it below.
    health.Deal(10);
    EXPECT_EQ(health.Health, 0.0f);

    // Healing is the way back from death here: it leaves 20 points, and half a second at 10 a
    // second adds 5, which makes 25. The tolerance of 0.2 leaves room for regeneration arriving in
    // steps.
    health.Heal(20);
    EXPECT_TRUE(motor.IsAlive());
    runner->advanceSeconds(0.5);
    EXPECT_NEAR(health.Health, 25.0f, 0.2f);
    // Ten more seconds would add 100 points to the 25, so this shows regeneration stopping at
    // MaxHealth.
    runner->advanceSeconds(10);
    EXPECT_EQ(health.Health, health.MaxHealth);
}

TEST(DinoHealthAlone, ComesBackWithAtLeastAThousandthAndKeepsItsRegistryEntryWhileEnabled) {
    HeadlessRunner run;
    GameObject& beast = createGameObject("Beast");
    GameObject& other = createGameObject("Other");
    DinoHealth& health = beast.addComponent<DinoHealth>();
    EXPECT_EQ(DinoHealth::Get(beast), &health);
    EXPECT_FALSE(DinoHealth::Contains(other));
    // The registry follows the enabled state, not the component's existence: the same component
    // leaves the registry and comes back without being added again.
    health.setEnabled(false);
    EXPECT_FALSE(DinoHealth::Contains(beast));
    health.setEnabled(true);
    EXPECT_TRUE(DinoHealth::Contains(beast));

    // The handlers are called directly, because this object was given no CharacterMotor to bring
    // death and return about.
    health.OnDead();
    EXPECT_EQ(health.Health, 0.0f);
    health.OnResurrect();
    EXPECT_FLOAT_EQ(health.Health, 0.001f);

    HeadlessRunner elsewhere;  // the current engine while it lives
    EXPECT_EQ(DinoHealth::Get(beast), &health) << "each object answers from its own engine";
    // The same name in another engine finds nothing, so entries belong to the object and not to
    // its name.
    EXPECT_FALSE(DinoHealth::Contains(elsewhere.activeScene().createGameObject("Beast")));
}

}  // namespace
}  // namespace rg
