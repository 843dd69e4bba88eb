#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/HeadlessRunner.h"
#include "engine/render/Camera.h"

namespace rg {
namespace {

// Screen points and rays must agree with what the renderer draws, or taps and aim miss.
TEST(Camera, ScreenPointsAndRaysMatchTheView) {
    HeadlessRunner run;
    Camera* camera = nullptr;
    run.registerScene("Eye", 0, [&](Scene& scene) {
        GameObject& eye = scene.createGameObject("Eye");
        eye.setTag("MainCamera");
        camera = &eye.addComponent<Camera>();
        eye.transform().setPosition({1, 2, 3});
        eye.transform().lookAt({1, 2, 13});
    });
    run.loadScene("Eye");
    ASSERT_EQ(Camera::main(), camera);
    const glm::vec2 screen{800, 600};

    const glm::vec3 ahead = camera->worldToScreenPoint({1, 2, 13}, screen);
    EXPECT_NEAR(ahead.x, 400, 1e-2f);
    EXPECT_NEAR(ahead.y, 300, 1e-2f);
    EXPECT_NEAR(ahead.z, 10, 1e-3f);
    // +X is to the right on screen and +Y up, so a point up and right lands top right.
    const glm::vec3 upRight = camera->worldToScreenPoint({2, 3, 13}, screen);
    EXPECT_GT(upRight.x, 400);
    EXPECT_LT(upRight.y, 300);
    EXPECT_LT(camera->worldToScreenPoint({1, 2, -5}, screen).z, 0.0f) << "behind the camera";

    const Ray ray = camera->screenPointToRay({upRight.x, upRight.y}, screen);
    const glm::vec3 towards = glm::normalize(glm::vec3(2, 3, 13) - ray.origin);
    EXPECT_GT(glm::dot(ray.direction, towards), 0.99999f);
}

TEST(Camera, MainIsTheEnabledCameraTaggedMainCamera) {
    HeadlessRunner run;
    Camera* tagged = nullptr;
    run.registerScene("Two", 0, [&](Scene& scene) {
        scene.createGameObject("Other").addComponent<Camera>();
        GameObject& main = scene.createGameObject("Main");
        main.setTag("MainCamera");
        tagged = &main.addComponent<Camera>();
    });
    run.loadScene("Two");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace rg
