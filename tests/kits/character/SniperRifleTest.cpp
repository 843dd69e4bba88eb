// The player's rifle: what a shot does (damage, head multiplier, range, the mask), the counting
// event, the clip and the reload, the bolt, sway and kick, and the zoomed view.
#include "kits/character/SniperRifle.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Screen.h"
#include "kits/character/RifleSpec.h"
#include "kits/character/Shot.h"
#include "kits/character/SniperCamera.h"
#include "tests/kits/character/ShootingRange.h"

namespace rg {
namespace {

// One row per shot straight ahead at a target's part, with the rifle's damage 120, head
// multiplier 2.5 and range 800.
struct ShotCase {
    const char* name;
    const char* part;  // "" for a rock (no character)
    float distance;
    int layer;
    ShotResult result;
    float damage;  // what the target loses
};

class Shots : public ShootingRange, public ::testing::WithParamInterface<ShotCase> {};

// Each row builds its own target or rock, fires once, and compares the returned outcome, the
// rifle's feedback and the target's health. The shot counter must reach 1 in every row, misses and
// scenery included, since it counts shots that left and not hits.
TEST_P(Shots, DoWhatTheRifleAndTheTargetSay) {
    const ShotCase& c = GetParam();
    RifleSpec spec = rifle->spec();
    spec.damage = 120.0f;
    spec.headMultiplier = 2.5f;
    spec.range = 800.0f;
    // Every layer but 5 can be hit, so the row that puts its head on layer 5 must see the shot go
    // through.
    spec.mask = ~layerBit(5);
    rifle->setSpec(spec);
    CharacterHealth* target = nullptr;
    if (*c.part) {
        target = &addTarget("Target", c.part, c.distance);
        // The collider sits on the child that addTarget makes, not on the root that holds the
        // health, so the layer has to be set there.
        target->gameObject().transform().child(0).gameObject().getComponent<Collider>()->setLayer(c.layer);
    } else {
        GameObject& rock = createGameObject("Rock");
        rock.transform().setPosition({0, kEyeHeight, c.distance});
        rock.addComponent<BoxCollider>(glm::vec3(1.0f));
    }
    run.step();

    const ShotOutcome outcome = rifle->fire();
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(rifle->feedback().lastResult, c.result);
    EXPECT_EQ(shotsCounted, 1);
    if (target) {
        // addTarget gives 1000 health by default: a head shot of 120 * 2.5 = 300 leaves 700, and a
        // miss leaves all of it.
        EXPECT_FLOAT_EQ(target->health(), 1000.0f - c.damage);
    }
    if (c.result == ShotResult::Body || c.result == ShotResult::Head) {
        EXPECT_FLOAT_EQ(outcome.hit.damage, c.damage);
        EXPECT_EQ(outcome.hit.attacker.get(), player);
        EXPECT_EQ(outcome.hit.target.get(), &target->gameObject());
        // The box is 1 deep and centred on the distance, so the shot meets its near face half a
        // unit earlier: 49.5 for a target at 50.
        EXPECT_NEAR(outcome.hit.position.z, c.distance - 0.5f, 0.02f);  // Bullet's long casts are that close
        EXPECT_NEAR(outcome.hit.normal.z, -1.0f, 1e-3f);
        // The reaction waits for the bullet's flight, the distance to the struck face over its
        // speed, although the hit itself is returned at once.
        EXPECT_NEAR(outcome.hit.reactionDelay, (c.distance - 0.5f) / spec.bulletSpeed, 1e-4f);
        EXPECT_NEAR(outcome.distance, c.distance - 0.5f, 0.02f);
        EXPECT_EQ(rifle->feedback().lastHitTime, rifle->feedback().lastShotTime);
    } else {
        // Scenery counts as no hit here, just as a miss does: the last result changes but the hit
        // time keeps its initial value.
        EXPECT_EQ(rifle->feedback().lastHitTime, RifleFeedback::kNever);
    }
}

// The two range rows straddle the limit of 800 by the near face and not the centre: a target at
// 800 is struck at 799.5, while one at 801 would be struck at 800.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, Shots,
    ::testing::Values(ShotCase{"BodyTakesTheRiflesDamage", "body", 50, 0, ShotResult::Body, 120},
                      ShotCase{"HeadTakesItTimesTheMultiplier", "head", 50, 0, ShotResult::Head, 300},
                      ShotCase{"JustWithinRangeStillHits", "body", 800, 0, ShotResult::Body, 120},
                      ShotCase{"BeyondRangeMisses", "body", 801, 0, ShotResult::Miss, 0},
                      ShotCase{"OffTheMaskIsPassedThrough", "head", 50, 5, ShotResult::Miss, 0},
                      ShotCase{"ARockTakesNoHit", "", 50, 0, ShotResult::Scenery, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShootingRange, ClipEmptiesReloadsInItsTimeAndNoShotLeavesMeanwhile) {
    RifleSpec spec = rifle->spec();
    spec.clipSize = 3;
    spec.reloadTime = 2.0f;
    // A rate of zero means no wait between shots, so the loop can empty the clip without stepping
    // time.
    spec.fireRate = 0.0f;
    rifle->setSpec(spec);
    for (int i = 0; i < 3; ++i) EXPECT_NE(rifle->fire().result, ShotResult::None) << i;
    EXPECT_EQ(rifle->feedback().ammoInClip, 0);
    // The last round starts the reload by itself; nothing here asks for one.
    EXPECT_TRUE(rifle->feedback().reloading);
    EXPECT_EQ(rifle->fire().result, ShotResult::None);
    EXPECT_EQ(shotsCounted, 3) << "a shot that did not leave is not counted";

    run.advanceSeconds(1.0);
    EXPECT_TRUE(rifle->feedback().reloading);
    EXPECT_NEAR(rifle->feedback().reloadProgress, 0.5f, 0.02f);
    EXPECT_FALSE(rifle->canFire());
    // Brings the total to 2.05 s, just past the 2 s reload, so the result does not hang on one
    // frame.
    run.advanceSeconds(1.05);
    EXPECT_FALSE(rifle->feedback().reloading);
    EXPECT_EQ(rifle->feedback().reloadProgress, 1.0f);
    EXPECT_EQ(rifle->feedback().ammoInClip, 3);
    EXPECT_NE(rifle->fire().result, ShotResult::None);
    EXPECT_EQ(rifle->feedback().ammoInClip, 2);
    EXPECT_FALSE(rifle->feedback().reloading) << "only an empty clip reloads";
}

TEST_F(ShootingRange, TheBoltLimitsTheRateAndTheDeadCannotShoot) {
    RifleSpec spec = rifle->spec();
    spec.fireRate = 2.0f;
    rifle->setSpec(spec);
    EXPECT_NE(rifle->fire().result, ShotResult::None);
    EXPECT_EQ(rifle->fire().result, ShotResult::None);
    // Two shots a second leave 0.5 s between them, so the bolt is ready again here. That makes
    // death the one thing that can refuse the next shot.
    run.advanceSeconds(0.51);
    EXPECT_TRUE(rifle->canFire());
    motor->Die();
    EXPECT_FALSE(rifle->canFire());
    EXPECT_EQ(rifle->fire().result, ShotResult::None);
    EXPECT_EQ(shotsCounted, 1);
}

// An empty clip normally starts a reload, but with a capacity of zero that could never fill it, so
// the rifle must neither fire nor reload.
TEST_F(ShootingRange, AClipOfNothingNeverFires) {
    RifleSpec spec = rifle->spec();
    spec.clipSize = 0;
    rifle->setSpec(spec);
    run.advanceSeconds(1.0);
    EXPECT_EQ(rifle->fire().result, ShotResult::None);
    EXPECT_FALSE(rifle->feedback().reloading);
}

// The eye is at the centre of the player's 0.6 box, so each shot starts inside a collider that it
// has to ignore before it can reach the target.
TEST_F(ShootingRange, TheShootersOwnCollidersNeverStopItsShot) {
    CharacterHealth& target = addTarget("Target", "body", 30.0f);
    run.step();
    EXPECT_EQ(rifle->fire().result, ShotResult::Body);
    EXPECT_LT(target.health(), 1000.0f);
}

TEST_F(ShootingRange, AShotCastWithoutFiringFindsWhereItWouldLandAndChangesNothing) {
    CharacterHealth& behind = addTarget("Behind", "body", 40.0f);
    GameObject& rock = createGameObject("Rock");
    rock.transform().setPosition({0, kEyeHeight, 20.0f});
    rock.addComponent<BoxCollider>(glm::vec3(1.0f));
    run.step();
    const int clip = rifle->feedback().ammoInClip;
    // The direction is deliberately not of unit length: the distance below must still come out as
    // 19.5, not scaled by the 5.
    const auto hit = castShot(run.engine(), rifle->shotAlong({0, 0, 5}));
    ASSERT_TRUE(hit.has_value()) << "past the shooter's own body to the rock";
    EXPECT_EQ(hit->object, &rock);
    EXPECT_NEAR(hit->distance, 19.5f, 1e-3f) << "counted from the eye";
    EXPECT_FALSE(castShot(run.engine(), rifle->shotAlong({0, 1, 0})).has_value()) << "up into nothing";
    // A zero vector cannot be normalised, so it has to give no hit instead of a ray of invalid
    // numbers.
    EXPECT_FALSE(castShot(run.engine(), rifle->shotAlong({0, 0, 0})).has_value()) << "no direction";
    EXPECT_EQ(shotsCounted, 0);
    EXPECT_EQ(rifle->feedback().ammoInClip, clip);
    EXPECT_EQ(behind.health(), 1000.0f);
}

// The exact zeros at the end hold because this rifle has stability 100: with no sway, the offset
// is the kick alone, and that runs out completely within the second.
TEST_F(ShootingRange, AShotKicksTheAimUpAndItSettles) {
    rifle->fire();
    EXPECT_EQ(rifle->feedback().recoil, 1.0f);
    EXPECT_GT(rifle->aimOffset().y, 2.0f);
    // The offset is in degrees, and an upward kick of 2 degrees gives a y of about sin(2°) =
    // 0.035, just over this bound.
    EXPECT_GT(rifle->aimDirection().y, 0.03f);
    run.advanceSeconds(1.0);
    EXPECT_EQ(rifle->feedback().recoil, 0.0f);
    EXPECT_EQ(rifle->aimOffset(), glm::vec2(0.0f));
    EXPECT_EQ(rifle->feedback().muzzleFlash(run.gameTime()), 0.0f);
}

// How far the aim wanders over some seconds, for a given stability, standing or kneeling.
float widestSway(HeadlessRunner& run, SniperRifle& rifle, float seconds) {
    float widest = 0.0f;
    // Samples the offset after every frame to catch the peak. The offset also holds any kick, so a
    // shot fired shortly before would be counted as sway.
    for (double end = run.gameTime() + seconds; run.gameTime() < end;) {
        run.step();
        widest = std::max(widest, glm::length(rifle.aimOffset()));
    }
    return widest;
}

TEST_F(ShootingRange, LessStabilitySwaysMoreAndTheAimPointFollowsTheSway) {
    RifleSpec spec = rifle->spec();
    spec.stability = 100.0f;
    rifle->setSpec(spec);
    EXPECT_EQ(widestSway(run, *rifle, 3.0f), 0.0f);
    spec.stability = 60.0f;
    rifle->setSpec(spec);
    const float steadier = widestSway(run, *rifle, 10.0f);
    spec.stability = 0.0f;
    rifle->setSpec(spec);
    const float wild = widestSway(run, *rifle, 10.0f);
    EXPECT_GT(steadier, 0.2f);
    // Sway grows with the stability that is lacking: 100 - 0 against 100 - 60 gives 100 / 40 =
    // 2.5. The tolerance is wide because the two runs see different stretches of the wander.
    EXPECT_NEAR(wild / steadier, 2.5f, 0.5f);
    // The limit holds for each axis, so the diagonal can reach the square root of 2 times as far.
    EXPECT_LE(wild, SniperRifle::kMaxSwayDegrees * std::sqrt(2.0f));

    // The aim point is where the swayed ray meets the screen, and a shot goes along that ray.
    const glm::vec2 screen(1920, 1080);
    const glm::vec3 ahead = camera->transform().position() + rifle->aimDirection() * 100.0f;
    EXPECT_NEAR(glm::distance(rifle->aimPoint(), glm::vec2(camera->worldToScreenPoint(ahead, screen))), 0.0f,
                0.5f);
    // Without this, an aim point stuck at the centre could pass the check above whenever the sway
    // happened to be near zero.
    EXPECT_GT(glm::distance(rifle->aimPoint(), screen * 0.5f), 1.0f);
}

TEST_F(ShootingRange, KneelingSteadiesTheSway) {
    RifleSpec spec = rifle->spec();
    spec.stability = 0.0f;
    rifle->setSpec(spec);
    const float standing = rifle->swayAmplitude();
    // Scoping also puts the motor into its aim, which lowers the player to a knee over the next
    // second. The sway amplitude is read again only once the kneel is complete.
    rifle->setScoped(true);
    EXPECT_TRUE(motor->aiming());
    run.advanceSeconds(1.0);
    EXPECT_EQ(motor->kneelWeight(), 1.0f);
    EXPECT_LT(rifle->swayAmplitude(), standing * 0.7f);
}

TEST(ScopedFieldOfView, NarrowsByTheZoom) {
    EXPECT_FLOAT_EQ(scopedFieldOfView(60.0f, 1.0f), 60.0f);
    EXPECT_FLOAT_EQ(scopedFieldOfView(60.0f, 0.0f), 60.0f);
    // The zoom divides the tangent of the half angle, not the angle: 60 degrees at zoom 4 gives
    // tan(30°) / 4 = 0.144, a view of about 16.4 degrees and not 15. Zooms of 1 and 0 leave the
    // view as it is, so zero is never a divisor.
    EXPECT_NEAR(std::tan(glm::radians(scopedFieldOfView(60.0f, 4.0f)) * 0.5f),
                std::tan(glm::radians(30.0f)) / 4.0f, 1e-6f);
}

TEST_F(ShootingRange, TheCameraGoesToTheScopeAndNarrowsWhileZoomed) {
    SniperCamera& view = eye->addComponent<SniperCamera>(*motor, *rifle);
    run.step();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), view.fieldOfView);
    const glm::vec3 shoulder = eye->transform().position();
    rifle->setScoped(true);
    // Half a second is enough for the blend to reach exactly 1; before that, the position and
    // field of view lie between shoulder and scope.
    run.advanceSeconds(0.5);
    EXPECT_EQ(view.scopeBlend(), 1.0f);
    EXPECT_NEAR(camera->fieldOfView(), scopedFieldOfView(view.fieldOfView, rifle->spec().zoom), 1e-3f);
    EXPECT_GT(eye->transform().position().z, shoulder.z + 1.0f) << "from behind the shoulder to the scope";

    motor->setAim(90.0f, 10.0f);
    // One frame must suffice for a large turn: once scoped, the camera takes the motor's aim
    // directly, with no lag.
    run.step();
    EXPECT_NEAR(glm::dot(eye->transform().forward(), motor->aimForward()), 1.0f, 1e-4f);
    rifle->setScoped(false);
    run.advanceSeconds(0.5);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), view.fieldOfView);
}

}  // namespace
}  // namespace rg
