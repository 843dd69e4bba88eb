#include "engine/render/ShadowMap.h"

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/SceneView.h"

namespace rg {
namespace {

// A view from `eye` along the ground at `yawDegrees`, tipped down a little, the sun slanting in.
SceneView viewFrom(glm::vec3 eye, float yawDegrees) {
    SceneView view;
    const float yaw = glm::radians(yawDegrees);
    const glm::vec3 sight = glm::normalize(glm::vec3(std::sin(yaw), -0.3f, std::cos(yaw)));
    view.view = glm::lookAtLH(eye, eye + sight, glm::vec3(0, 1, 0));
    view.projection = glm::perspectiveLH_NO(glm::radians(55.0f), 16.0f / 9.0f, 0.3f, 250.0f);
    view.eye = eye;
    view.shadowDistance = 30.0f;
    view.lights.push_back({glm::normalize(glm::vec3(0.5f, -1.0f, 0.3f)), glm::vec3(1.0f)});
    return view;
}

// Where a world point lands on the map, in texels.
glm::vec2 texelOf(const ShadowBox& box, glm::vec3 world, int size) {
    const glm::vec4 clip = box.lightViewProj * glm::vec4(world, 1.0f);
    return (glm::vec2(clip) * 0.5f + 0.5f) * static_cast<float>(size);
}

TEST(ShadowBoxFit, CoversTheNearViewAndKeepsItsSizeAsTheCameraTurns) {
    constexpr int kSize = 1024;
    ShadowBox first;
    ASSERT_TRUE(fitShadowBox(viewFrom({0, 6, 0}, 0.0f), kSize, first));
    for (const float yaw : {0.0f, 37.0f, 90.0f, 181.0f, 300.0f}) {
        SCOPED_TRACE(yaw);
        const SceneView view = viewFrom({0, 6, 0}, yaw);
        ShadowBox box;
        ASSERT_TRUE(fitShadowBox(view, kSize, box));
        EXPECT_FLOAT_EQ(box.radius, first.radius);
        // The ground 20 ahead is on the map; 100 ahead is not.
        const glm::vec3 ahead{std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
        const glm::vec2 near = texelOf(box, ahead * 20.0f, kSize);
        const glm::vec2 far = texelOf(box, ahead * 100.0f, kSize);
        EXPECT_TRUE(near.x > 0 && near.y > 0 && near.x < kSize && near.y < kSize) << near.x << "," << near.y;
        EXPECT_FALSE(far.x > 0 && far.y > 0 && far.x < kSize && far.y < kSize) << far.x << "," << far.y;
    }
}

TEST(ShadowBoxFit, MovesInWholeTexelsSoEdgesDoNotCrawl) {
    constexpr int kSize = 1024;
    const glm::vec3 post{3.0f, 0.0f, 12.0f};
    ShadowBox before;
    ASSERT_TRUE(fitShadowBox(viewFrom({0, 6, 0}, 10.0f), kSize, before));
    for (const float step : {0.01f, 0.37f, 1.9f}) {
        SCOPED_TRACE(step);
        ShadowBox after;
        ASSERT_TRUE(fitShadowBox(viewFrom({step, 6, step * 0.5f}, 10.0f), kSize, after));
        // A fixed point keeps its place within its texel: the map slid by a whole number of them.
        const glm::vec2 moved = texelOf(after, post, kSize) - texelOf(before, post, kSize);
        EXPECT_NEAR(moved.x, std::round(moved.x), 1e-2f);
        EXPECT_NEAR(moved.y, std::round(moved.y), 1e-2f);
    }
}

// Casters are kept to what can shade the covered part of the view: a spot in view is inside their
// box, and so is a spot up towards the sun from it; one on the map's square but beside and behind
// the view is not.
TEST(ShadowBoxFit, CastersAreOnlyThoseThatCanShadeTheCoveredView) {
    const SceneView view = viewFrom({0, 6, 0}, 0.0f);
    ShadowBox box;
    ASSERT_TRUE(fitShadowBox(view, 1024, box));
    EXPECT_FLOAT_EQ(box.coveredDistance, view.shadowDistance);
    const auto inCasterBox = [&](glm::vec3 world) {
        const glm::vec4 clip = box.casterViewProj * glm::vec4(world, 1.0f);
        return std::abs(clip.x) <= 1.0f && std::abs(clip.y) <= 1.0f && std::abs(clip.z) <= 1.0f;
    };
    const auto onMap = [&](glm::vec3 world) {
        const glm::vec2 texel = texelOf(box, world, 1024);
        return texel.x > 0 && texel.y > 0 && texel.x < 1024 && texel.y < 1024;
    };
    const glm::vec3 inView{0, 0, 15};
    EXPECT_TRUE(inCasterBox(inView));
    EXPECT_TRUE(inCasterBox(inView - view.lights.front().direction * 20.0f));
    const glm::vec3 besideBehind{-14, 0, -12};
    EXPECT_TRUE(onMap(besideBehind));
    EXPECT_FALSE(inCasterBox(besideBehind));
}

TEST(ShadowBoxFit, NoSunNoBox) {
    SceneView view = viewFrom({0, 6, 0}, 0.0f);
    view.lights.clear();
    ShadowBox box;
    EXPECT_FALSE(fitShadowBox(view, 1024, box));
}

}  // namespace
}  // namespace rg
