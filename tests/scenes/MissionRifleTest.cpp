// The player's own rifle in the mission: the equipped rifle's model with the pieces of its saved
// upgrade levels and the scope view of its scope level; each shot's flash, smoke, spent case and
// bolt, from fixed pools that empty again; and the view's life: a kick on each shot that settles
// with the rifle's stability, a shake on each bite at the train and none without.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/control/GlobalGameController.h"
#include "game/data/GlobalDataHandler.h"
#include "game/mission/GameManager.h"
#include "game/world/ShotEffects.h"
#include "kits/character/ScopeOverlay.h"
#include "kits/character/SniperCamera.h"
#include "kits/character/SniperRifle.h"
#include "tests/scenes/MissionSceneFixture.h"

namespace rg {
namespace {

constexpr const char* kModel = "DinoIsland/Player/arm_right/rifle/M24/player_weapon/sniper1/";

class MissionRifle : public MissionSceneFixture {
  protected:
    // Mission 1 again, the M24 carrying these saved levels.
    void playWithLevels(int muzzle, int scope, int magazine) {
        playMission();
        GlobalDataHandler& data = GlobalDataHandler::Instance();
        data.saveWeaponUpgradeState("M24", "bu", std::to_string(muzzle));
        data.saveWeaponUpgradeState("M24", "sc", std::to_string(scope));
        data.saveWeaponUpgradeState("M24", "cu", std::to_string(magazine));
        GlobalGameController::Instance().equippedWeaponState->parseWeaponState();
        ASSERT_TRUE(SceneManager::loadScene("DinoIsland"));
        run().step(2);
    }
    // The pieces of a group shown now, by number ("3"), as one text ("" when none).
    std::string shown(const std::string& group, const std::string& piece) {
        std::string numbers;
        for (int n = 1; n <= 6; ++n) {
            if (object(kModel + group + "/" + piece + std::to_string(n)).activeSelf())
                numbers += std::to_string(n);
        }
        return numbers;
    }
    SniperRifle& rifle() { return *object("DinoIsland/Player").getComponent<SniperRifle>(); }
    ShotEffects& effects() { return *object("DinoIsland/Player").getComponent<ShotEffects>(); }
    SniperCamera& eye() { return *object("DinoIsland/Player Camera").getComponent<SniperCamera>(); }
};

TEST_F(MissionRifle, TheSniperHoldsTheEquippedRifleWithThePiecesOfItsSavedLevels) {
    struct Case {
        int muzzle, scope, magazine;
        std::string brake, scopePiece, magazinePiece;
    };
    for (const Case& c : {Case{0, 0, 0, "1", "1", "1"}, Case{3, 4, 5, "4", "5", "6"},
                          Case{5, 1, 2, "6", "2", "3"},
                          // Beyond the model's pieces: its last one, as in the upgrade showcase.
                          Case{9, 0, 0, "6", "1", "1"}}) {
        SCOPED_TRACE(::testing::Message() << c.muzzle << "/" << c.scope << "/" << c.magazine);
        playWithLevels(c.muzzle, c.scope, c.magazine);
        EXPECT_EQ(shown("muzzle_brakes", "muzzle_brake"), c.brake);
        EXPECT_EQ(shown("scopes", "scope"), c.scopePiece);
        EXPECT_EQ(shown("magazines", "magazine"), c.magazinePiece);
        EXPECT_EQ(object("DinoIsland/Player/arm_right/rifle").childCount(), 1u)
            << "the stock gun's muzzle is gone; only the rifle model is held";
        EXPECT_EQ(object("DinoIsland/Canvas/Scope").getComponent<ScopeOverlay>()->level(),
                  std::min(c.scope, ScopeLook::kTopLevel))
            << "the scope view is the bought scope's";
    }
}

TEST_F(MissionRifle, AShotFlashesSmokesWorksTheBoltThrowsItsCaseAndThePoolsEmptyAgain) {
    playMission();
    readTheBriefing();
    const int smokePool = static_cast<int>(object("DinoIsland/Shot Effects/Smoke").childCount());
    const glm::vec3 boltRest = object(std::string(kModel) + "bolt").transform().localPosition();
    ASSERT_TRUE(runUntil(3.0, [&] { return rifle().canFire(); }));
    ASSERT_NE(rifle().fire().result, ShotResult::None);
    run().step();
    EXPECT_TRUE(effects().flashShown());
    EXPECT_GT(effects().puffsShown(), 0);
    EXPECT_EQ(effects().casesFlying(), 0) << "the case waits for the bolt to come back";

    // Through the cycle: the bolt goes back, the case flies, the bolt comes home.
    float drawn = 0.0f;
    bool ejected = false;
    ASSERT_TRUE(runUntil(5.0, [&] {
        drawn = std::max(drawn, boltRest.z - object(std::string(kModel) + "bolt").transform().localPosition().z);
        ejected = ejected || effects().casesFlying() > 0;
        return rifle().canFire();
    }));
    EXPECT_GT(drawn, ShotEffects::kBoltTravel * 0.9f);
    EXPECT_TRUE(ejected);
    EXPECT_FALSE(effects().flashShown());

    // More shots than the pools hold: they are reused, never grown, and empty once it is over.
    for (int shot = 0; shot < 8; ++shot) {
        ASSERT_TRUE(runUntil(5.0, [&] { return rifle().canFire(); }));
        rifle().fire();
    }
    EXPECT_EQ(static_cast<int>(object("DinoIsland/Shot Effects/Smoke").childCount()), smokePool);
    EXPECT_EQ(static_cast<int>(object("DinoIsland/Shot Effects/Cases").childCount()), ShotEffects::kCases);
    advance(3.0);
    EXPECT_EQ(effects().describe(), "flash=false cases=0 puffs=0 bolt=1.00");
    EXPECT_EQ(object(std::string(kModel) + "bolt").transform().localPosition(), boltRest);
}

TEST_F(MissionRifle, TheViewKicksOnAShotAndSettlesWithTheRiflesStability) {
    playMission();
    readTheBriefing();
    for (const float stability : {0.0f, 100.0f}) {
        SCOPED_TRACE(stability);
        RifleSpec spec = rifle().spec();
        spec.stability = stability;
        rifle().setSpec(spec);
        ASSERT_TRUE(runUntil(5.0, [&] { return rifle().canFire() && eye().kick() == 0.0f; }));
        const Transform& view = object("DinoIsland/Player Camera").transform();
        const float before = view.forward().y;
        rifle().fire();
        run().step();
        EXPECT_GT(view.forward().y, before + 0.005f) << "the view is thrown up";
        const float settle = SniperCamera::kickSettleSeconds(stability);
        advance(settle * 0.5);
        EXPECT_GT(eye().kick(), 0.1f);
        advance(settle * 0.5 + 0.05);
        EXPECT_LT(eye().kick(), 0.1f);
    }
    EXPECT_LT(SniperCamera::kickSettleSeconds(100.0f), SniperCamera::kickSettleSeconds(0.0f));
}

TEST_F(MissionRifle, TheViewShakesWhenTheTrainIsBittenAndOnlyThen) {
    playMission();
    readTheBriefing();
    // No dinosaur has reached the train yet: no shake, however long it runs.
    for (int frame = 0; frame < 60; ++frame) {
        run().step();
        ASSERT_EQ(eye().shaking(), 0.0f);
    }
    game().DamagTaking();
    run().step();
    EXPECT_GT(eye().shaking(), 0.8f);
    const glm::vec3 shaken = object("DinoIsland/Player Camera").transform().position();
    run().step();
    EXPECT_NE(object("DinoIsland/Player Camera").transform().position(), shaken) << "it moves about";
    advance(eye().shakeSeconds + 0.1);
    EXPECT_EQ(eye().shaking(), 0.0f) << "and dies away";
}

}  // namespace
}  // namespace rg
