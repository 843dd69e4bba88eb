/*
 * Builds two raptors in a headless scene and checks that instancing holds at two levels. First it
 * compares mesh pointers part by part, which needs no graphics. Then it renders the loaded scene
 * into an offscreen window and reads the scene pass's counters. The scene must be loaded and
 * stepped before either check.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/render/GlWindow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScenePass.h"
#include "scenes/models/DinosaurModel.h"

namespace rg {
namespace {

// Paths below each raptor's root, so "head/jaw" is a child of "head". The counts at the end of the
// test rest on these six entries.
constexpr const char* kRaptorParts[] = {"Object06", "head", "head/jaw", "tail", "leg_left", "leg_right"};

TEST(SharedMeshes, TwoRaptorsDrawFromOneGpuMeshPerPartInOneDrawEach) {
    HeadlessRunner run;
    run.registerScene("Pack", 0, [](Scene&) {
        GameObject& camera = createGameObject("Camera");
        camera.setTag("MainCamera");
        camera.addComponent<Camera>();
        camera.transform().setPosition({0, 2, -12});
        buildRaptor("Raptor A").transform().setPosition({-2.5f, 0, 0});
        buildRaptor("Raptor B").transform().setPosition({2.5f, 0, 0});
    });
    run.loadScene("Pack");
    run.step();
    for (const char* part : kRaptorParts) {
        const GameObject* partA = run.find(std::string("Raptor A/") + part);
        const GameObject* partB = run.find(std::string("Raptor B/") + part);
        ASSERT_TRUE(partA != nullptr && partB != nullptr) << part;
        const MeshRenderer* a = partA->getComponent<MeshRenderer>();
        const MeshRenderer* b = partB->getComponent<MeshRenderer>();
        ASSERT_TRUE(a != nullptr && b != nullptr) << part;
        EXPECT_EQ(a->mesh(), b->mesh()) << part;
    }

    std::string error;
    const auto window = GlWindow::open(WindowOptions{160, 120, false, true, "shared meshes"}, error);
    const auto renderer = window ? Renderer::create(error) : nullptr;
    // Skipping here loses only the counter checks; the pointer comparisons above have already run.
    if (!renderer) GTEST_SKIP() << "no offscreen OpenGL ES 3 context: " << error;
    renderer->renderScenes(window->drawableSize());
    // Two raptors of six parts give 12 items, but equal parts share a mesh and a draw, leaving 6
    // of each.
    EXPECT_EQ(renderer->scenePass().drawnItems(), 12);
    EXPECT_EQ(renderer->scenePass().meshCount(), 6u);
    EXPECT_EQ(renderer->scenePass().drawCalls(), 6);
}

}  // namespace
}  // namespace rg
