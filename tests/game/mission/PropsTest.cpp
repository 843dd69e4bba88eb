// The small pieces: sliding doors, an object that turns to its target, the enemy skinner and the
// power-up icon's glimmer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/mission/EnemyManager.h"
#include "game/mission/EnemySkinner.h"
#include "game/mission/LookAtObject.h"
#include "game/mission/OpenCloseDoorTweening.h"
#include "game/mission/PowerupUILerper.h"

namespace rg {
namespace {

// Each test exercises one small mission component on bare objects, without the mission scene. It
// declares its own HeadlessRunner first, builds the objects and sets the component's references,
// and only then lets frames run, so the component starts with its set-up complete. Results are
// read back from plain state: positions, rotation, the renderer's material, the image's colour and
// scale. Where an effect takes time, the test samples it once on the way and again after it must
// have finished.
TEST(Doors, EachSlidesSidewaysByTwoThirdsOfItsWidthAddingToOtherMoves) {
    HeadlessRunner run;
    OpenCloseDoorTweening& doors = createGameObject("Gate").addComponent<OpenCloseDoorTweening>();
    GameObject& left = createGameObject("Left");
    left.transform().setPosition(glm::vec3(-1, 0, 0));
    left.addComponent<BoxCollider>(glm::vec3(2, 3, 0.2f));
    GameObject& right = createGameObject("Right");
    right.transform().setPosition(glm::vec3(1, 0, 0));
    right.transform().setLocalScale(glm::vec3(1.5f, 1, 1));  // the width is measured in the world
    right.addComponent<BoxCollider>(glm::vec3(2, 3, 0.2f));
    doors.leftDoor = left.transform();
    doors.rightDoor = right.transform();
    run.step();

    doors.OpenDoor();
    // A relative tween on z runs alongside the door's own slide. If the door wrote whole positions
    // instead of adding its share, the 5 units of z would be lost or the slide would be.
    tween::moveBy(left.transform(), glm::vec3(0, 0, 5), 0.75f);  // something else moves it too
    run.advanceSeconds(0.4);
    EXPECT_GT(left.transform().position().x, -1.0f);
    run.advanceSeconds(0.5);
    // The left door is 2 wide, so it travels 1.333 and ends at x = 0.333.
    EXPECT_NEAR(left.transform().position().x, -1.0f + 2.0f / 1.5f, 1e-3f);
    EXPECT_NEAR(left.transform().position().z, 5.0f, 1e-3f);
    // The scale of 1.5 makes the right door 3 wide in the world, so it travels 2 the other way,
    // from x = 1 to x = -1. Using the collider's unscaled 2 would stop it at -0.333.
    EXPECT_NEAR(right.transform().position().x, 1.0f - 3.0f / 1.5f, 1e-3f);
}

TEST(LookAt, TurnsPartWayEachStepAndSkipsATargetStandingOnIt) {
    struct Case {
        glm::vec3 target;
        bool turns;
    };
    // An offset of zero or 1e-8 is too short to give a direction, so those two cases must leave
    // the rotation exactly as it was.
    for (const Case& c : {Case{{10, 0, 0}, true}, Case{{0, 0, 0}, false}, Case{{0, 0, 1e-8f}, false}}) {
        HeadlessRunner run;
        LookAtObject& look = createGameObject("Turret").addComponent<LookAtObject>();
        GameObject& target = createGameObject("Target");
        target.transform().setPosition(c.target);
        look.target = target.transform();
        const glm::quat before = look.transform().rotation();
        run.advanceSeconds(0.04);  // two physics steps
        const glm::quat after = look.transform().rotation();
        // NaN compares unequal to everything, so without this check a broken rotation would pass
        // as a turn in the comparison below.
        EXPECT_FALSE(std::isnan(after.w) || std::isnan(after.x) || std::isnan(after.y) ||
                     std::isnan(after.z));
        EXPECT_EQ(after != before, c.turns);
        if (c.turns) {
            EXPECT_GT(look.transform().forward().x, 0.2f) << "on its way towards the target";
            EXPECT_LT(look.transform().forward().x, 0.95f) << "but only part way";
            run.advanceSeconds(2.0);
            EXPECT_NEAR(look.transform().forward().x, 1.0f, 1e-3f);
        }
    }
}

TEST(EnemySkinner, DressesTheHideInOneOfTheSkinsOrLeavesItAsItIs) {
    const MaterialPtr own = std::make_shared<Material>();
    const std::vector<MaterialPtr> skins = {std::make_shared<Material>(), std::make_shared<Material>()};
    struct Case {
        bool manager;
        std::vector<MaterialPtr> skins;
        bool hide;
        bool dressed;
    };
    // Only the first case has everything the skinner needs. The others each take one thing away:
    // the skins, the manager, or the child with the hide's name.
    for (const Case& c : {Case{true, skins, true, true}, Case{true, {}, true, false},
                          Case{false, skins, true, false}, Case{true, skins, false, false}}) {
        HeadlessRunner run;
        if (c.manager) createGameObject("Enemies").addComponent<EnemyManager>().allMaterials = c.skins;
        GameObject& model = createGameObject("Raptor");
        GameObject& part = createGameObject(c.hide ? "Object06" : "Body", &model.transform());
        MeshRenderer& renderer = part.addComponent<MeshRenderer>(nullptr, own);
        model.addComponent<EnemySkinner>();
        run.step();
        const MaterialPtr worn = renderer.material();
        if (c.dressed) {
            // The skin is drawn at random, so either one is right.
            EXPECT_TRUE(worn == skins[0] || worn == skins[1]);
        } else {
            EXPECT_EQ(worn, own);
        }
    }
}

TEST(PowerupUILerper, FlashesToItsColourAndBackWhileTheScalePopsAndSettles) {
    HeadlessRunner run;
    GameObject& icon = createGameObject("Slowmo");
    Image& image = icon.addComponent<Image>(glm::vec4(1.0f));
    PowerupUILerper& lerper = icon.addComponent<PowerupUILerper>();
    // Blue has the furthest to go, from 1 to 0.2, which is why the checks below read that channel.
    lerper.colorToTweenTo = glm::vec4(1.0f, 0.8f, 0.2f, 1.0f);
    run.step();
    lerper.glimmerForSeconds(1.0f);
    float widest = 1.0f;
    // The scale overshoots and comes back, so its peak is gathered frame by frame; a single
    // reading could miss it.
    while (run.gameTime() < 0.5) {
        run.step();
        widest = std::max(widest, icon.transform().localScale().x);
    }
    // This is about half way through the one-second glimmer, where the tint is strongest. The wide
    // tolerance allows for the frame not landing on the exact middle.
    EXPECT_NEAR(image.color().b, 0.2f, 0.05f);
    run.advanceSeconds(0.55);
    EXPECT_NEAR(image.color().b, 1.0f, 1e-3f);
    EXPECT_NEAR(icon.transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_GT(widest, 1.2f);
}

}  // namespace
}  // namespace rg
