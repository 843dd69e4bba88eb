// The television's flicker and the shader switch of a shared material.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/Ambiance_TV.h"
#include "game/audio/PlatformDependentShader.h"

namespace rg {
namespace {

class Ambience : public ::testing::Test {
  protected:
    void SetUp() override {
        run.registerScene("Room", 0, [](Scene&) {});
        run.loadScene("Room");
        // The material is registered under a path so that screen() can hand the same shared object
        // to components and checks alike; a change made through one is seen through all.
        defineMaterial("Materials/test-screen", Material{});
    }
    // Drops the registered material, so that changes to its glow or shader don't carry over to the
    // next test.
    void TearDown() override { Resources::clear(); }
    std::shared_ptr<Material> screen() { return Resources::load<Material>("Materials/test-screen"); }

    HeadlessRunner run;
};

TEST_F(Ambience, TheLightStartsDarkAndSettlesAroundHalfStrengthWithTheScreenGlowingAsBright) {
    GameObject& tv = createGameObject("TV");
    Light& light = createGameObject("Light", &tv.transform()).addComponent<Light>();
    Ambiance_TV& flicker = tv.addComponent<Ambiance_TV>();
    flicker.light = light;
    flicker.screen = screen();
    // A fixed seed makes the random draws repeat, so the bounds below give the same result on each
    // run.
    Random::setSeed(7);
    run.step();
    // The intensity is the mean of the last twenty draws, which start as zeros: a first draw of at
    // most 1 gives at most 1/20 = 0.05.
    EXPECT_LE(light.intensity(), 0.05f) << "one draw among twenty zeros";
    // With the first step this makes twenty draws, so no starting zero is left in the mean when
    // the measuring begins.
    run.step(19);
    float sum = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        run.step();
        EXPECT_GE(light.intensity(), 0.25f);
        EXPECT_LE(light.intensity(), 0.75f);
        sum += light.intensity();
    }
    EXPECT_NEAR(sum / 300.0f, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(light.intensity(), flicker.intensity());
    const glm::vec3 glow = screen()->emissive;
    // The glow is the screen's glow colour scaled by the light's current intensity; the blue
    // channel stands for all three.
    EXPECT_NEAR(glow.b, flicker.screenGlow.b * light.intensity(), 1e-5f);
}

TEST_F(Ambience, TheShaderSwitchChangesEveryRendererOfTheSharedMaterialWhenCreated) {
    GameObject& first = createGameObject("Screen");
    first.addComponent<MeshRenderer>(nullptr, screen());
    GameObject& second = createGameObject("Another Screen");
    second.addComponent<MeshRenderer>(nullptr, screen());
    ASSERT_FALSE(screen()->unlit);

    GameObject& holder = createGameObject("Shaders");
    // An inactive holder puts off the component's creation, which leaves time to set its material
    // and shader before setActive(true) runs the switch.
    holder.setActive(false);
    PlatformDependentShader& glowing = holder.addComponent<PlatformDependentShader>();
    glowing.material = screen();
    glowing.newerShader = MaterialShader::Unlit;
    EXPECT_FALSE(screen()->unlit) << "not before it is created";
    holder.setActive(true);
    EXPECT_TRUE(first.getComponent<MeshRenderer>()->material()->unlit);
    EXPECT_TRUE(second.getComponent<MeshRenderer>()->material()->unlit);

    // This object is active, so the component is created inside addComponent(), before the
    // assignment gives it a material. It finds nothing to switch, and the screen stays unlit.
    createGameObject("Lit Again").addComponent<PlatformDependentShader>().material = screen();
    EXPECT_TRUE(screen()->unlit) << "a material set after creation is not switched";
}

}  // namespace
}  // namespace rg
