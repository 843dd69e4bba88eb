#include "engine/render/SceneCollector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"

namespace rg {
namespace {

// Two cameras and two environments, none tagged: the second of each is enabled first, so an
// order of enabling would pick it, while the first in the tree is the one that counts.
class SceneCollectorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run_.registerScene("Two", 0, [](Scene&) {
            for (const char* name : {"First", "Second"}) {
                GameObject& object = createGameObject(name);
                // Disabled as soon as it is added, so the loop after loading alone decides the
                // order of enabling.
                object.addComponent<Camera>().setEnabled(false);
                Environment& environment = object.addComponent<Environment>();
                environment.setEnabled(false);
                environment.setAmbientColor(name[0] == 'F' ? glm::vec4(0.1f) : glm::vec4(0.9f));
            }
        });
        run_.loadScene("Two");
        for (const char* name : {"Second", "First"}) {
            GameObject& object = *run_.find(name);
            object.getComponent<Camera>()->setEnabled(true);
            object.getComponent<Environment>()->setEnabled(true);
        }
        // Second stays at the origin, so an eye at z 1 can only come from First.
        run_.find("First")->transform().setPosition({0, 0, 1});
    }
    HeadlessRunner run_;
};

TEST_F(SceneCollectorTest, TheFirstCameraAndEnvironmentInTheTreeCount) {
    SceneView view;
    ASSERT_TRUE(collectSceneView(1.0f, view));
    EXPECT_EQ(view.eye, glm::vec3(0, 0, 1));
    EXPECT_EQ(view.ambient, glm::vec3(0.1f));
}

// The first suns in the tree are the ones drawn, and the brightest of them leads, as the one that
// casts the shadow map; the rest keep the tree's order.
TEST_F(SceneCollectorTest, WithMoreSunsThanAreDrawnTheFirstInTheTreeAreDrawnTheBrightestLeading) {
    // Made in tree order, each brighter than the one before, enabled last to first.
    constexpr int kSuns = SceneView::kMaxLights + 1;
    for (int i = 0; i < kSuns; ++i) {
        GameObject& sun = createGameObject("Sun " + std::to_string(i));
        Light& light = sun.addComponent<Light>();
        light.setEnabled(false);
        light.setIntensity(static_cast<float>(i + 1));
    }
    for (int i = kSuns - 1; i >= 0; --i)
        run_.find("Sun " + std::to_string(i))->getComponent<Light>()->setEnabled(true);
    SceneView view;
    ASSERT_TRUE(collectSceneView(1.0f, view));
    ASSERT_EQ(view.lights.size(), static_cast<std::size_t>(kSuns));
    // The last drawn is the brightest drawn; the one past them, brighter still, stays last.
    std::vector<int> order{SceneView::kMaxLights - 1};
    for (int i = 0; i < SceneView::kMaxLights - 1; ++i) order.push_back(i);
    order.push_back(kSuns - 1);
    for (int i = 0; i < kSuns; ++i)
        EXPECT_FLOAT_EQ(view.lights[i].color.g, 0.96f * static_cast<float>(order[i] + 1)) << i;
}

TEST_F(SceneCollectorTest, WithoutAnEnabledCameraThereIsNoView) {
    for (const char* name : {"First", "Second"}) run_.find(name)->getComponent<Camera>()->setEnabled(false);
    SceneView view;
    EXPECT_FALSE(collectSceneView(1.0f, view));
    EXPECT_TRUE(view.items.empty());
}

}  // namespace
}  // namespace rg
