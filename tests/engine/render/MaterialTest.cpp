/*
 * Checks blending between two materials and the lookup of materials defined in code. Blending is
 * compared per channel at factors inside and outside 0 to 1. The lookup test defines a material
 * under a path and loads it through Resources, resetting the loaded copies before and after so
 * that its result does not depend on other tests.
 */
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialLibrary.h"

namespace rg {
namespace {

TEST(Material, LerpBlendsColourAndGlowAndClampsTheFactor) {
    const Material from{"normal", {1, 1, 1, 1}, {0, 0, 0}, false};
    const Material to{"upgrade", {1, 0.5f, 0, 1}, {0.8f, 0.4f, 0}, true};
    struct Case {
        float t;
        glm::vec4 color;
        glm::vec3 emissive;
        const char* name;
    };
    // At 0.25 green is 1 - 0.25 * 0.5 = 0.875 and red glow is 0.25 * 0.8 = 0.2. The name cannot be
    // blended, so it switches from one side to the other somewhere between 0.25 and 0.75.
    const Case cases[] = {
        {-1.0f, {1, 1, 1, 1}, {0, 0, 0}, "normal"},
        {0.25f, {1, 0.875f, 0.75f, 1}, {0.2f, 0.1f, 0}, "normal"},
        {0.75f, {1, 0.625f, 0.25f, 1}, {0.6f, 0.3f, 0}, "upgrade"},
        {7.0f, {1, 0.5f, 0, 1}, {0.8f, 0.4f, 0}, "upgrade"},
    };
    for (const Case& c : cases) {
        const Material m = Material::lerp(from, to, c.t);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(m.color[i], c.color[i], 1e-6f) << "t=" << c.t;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(m.emissive[i], c.emissive[i], 1e-6f) << "t=" << c.t;
        EXPECT_EQ(m.name, c.name);
    }
}

TEST(MaterialLibrary, ServesDefinedMaterialsThroughResources) {
    HeadlessRunner run;  // definitions and loaded copies are the engine's
    Resources::reset();
    defineMaterial("Materials/test-brass", Material{"", rgb(0xC9A227), {}, false});
    const auto brass = Resources::load<Material>("Materials/test-brass");
    ASSERT_NE(brass, nullptr);
    // The material was defined with an empty name, so the loaded one carries its path instead.
    EXPECT_EQ(brass->name, "Materials/test-brass");
    EXPECT_EQ(brass, Resources::load<Material>("Materials/test-brass")) << "one shared object per path";
    EXPECT_EQ(Resources::load<Material>("Materials/none"), nullptr);
    Resources::reset();
}

}  // namespace
}  // namespace rg
