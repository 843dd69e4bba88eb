/*
 * Checks that a SceneryGrid limits the drawn parts below its object to those in the camera's view,
 * and keeps up when the slice or its parts change. The fixture loads a slice of eleven posts and
 * steps once. Tests then change the scene and compare the Z positions that collectSceneView
 * yields, read through drawnAt.
 */
#include "engine/render/SceneryGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneCollector.h"

namespace rg {
namespace {

// A slice of ground 330 long with a post every 30 units along it, seen by a camera that looks
// down the slice and sees 100 units far.
class SceneryGridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run_.registerScene("Valley", 0, [](Scene&) {
            GameObject& camera = createGameObject("Camera");
            camera.setTag("MainCamera");
            camera.addComponent<Camera>().setClipPlanes(0.3f, 100.0f);
            // From z -10 with a far plane of 100, the view ends at z 90.
            camera.transform().setPosition({0, 0, -10});
            GameObject& slice = createGameObject("Slice");
            slice.addComponent<SceneryGrid>();
            const MeshPtr post = MeshBuilder().box(glm::vec3(1.0f), glm::vec4(1.0f)).share();
            for (int i = 0; i < 11; ++i) {
                GameObject& part = createGameObject("Post " + std::to_string(i), &slice.transform());
                // The posts stand at z 5, 35, 65, 95 and so on up to 305.
                part.transform().setLocalPosition({0, 0, 5.0f + 30.0f * static_cast<float>(i)});
                part.addComponent<MeshRenderer>(post);
            }
        });
        run_.loadScene("Valley");
        run_.step();
    }
    // Where along Z the drawn items stand, near to far.
    std::vector<float> drawnAt() {
        SceneView view;
        // An ASSERT would not compile here, since it returns without a value from a function that
        // must return one.
        EXPECT_TRUE(collectSceneView(1.5f, view));
        std::vector<float> z;
        // Column 3 of the model matrix holds the translation, so this is the world Z, with the
        // slice's own position included.
        for (const DrawItem& item : view.items) z.push_back(item.model[3].z);
        std::sort(z.begin(), z.end());
        return z;
    }
    GameObject& slice() { return *run_.find("Slice"); }
    SceneryGrid& grid() { return *slice().getComponent<SceneryGrid>(); }

    HeadlessRunner run_;
};

TEST_F(SceneryGridTest, OnlyThePartsOfCellsInViewAreDrawnEachOnce) {
    // The post at 95 lies past the end of the view at 90. Sorting keeps duplicates, so a post
    // drawn twice would show up as well.
    EXPECT_EQ(drawnAt(), (std::vector<float>{5, 35, 65}));
    EXPECT_EQ(grid().cellCount(), 11u);
    EXPECT_EQ(grid().partCount(), 11u);
}

TEST_F(SceneryGridTest, PartsTravelWithTheMovingSlice) {
    // Collecting once before the change makes the test cover a scene that has already been drawn.
    drawnAt();
    slice().transform().setPosition({0, 0, -160});
    // Post 5 moves from 155 to -5 and post 8 from 245 to 85. Post 4 at -35 is behind the camera
    // and post 9 at 115 is too far.
    EXPECT_EQ(drawnAt(), (std::vector<float>{-5, 25, 55, 85}));
}

TEST_F(SceneryGridTest, PartsDisabledDestroyedOrAddedLaterAreSeenAtTheNextFrame) {
    drawnAt();
    run_.find("Slice/Post 0")->getComponent<MeshRenderer>()->setEnabled(false);
    destroy(*run_.find("Slice/Post 1"));
    run_.step();
    GameObject& added = createGameObject("Post new", &slice().transform());
    added.transform().setLocalPosition({2, 0, 50});
    added.addComponent<MeshRenderer>(MeshBuilder().box(glm::vec3(1.0f), glm::vec4(1.0f)).share());
    // Of the posts at 5, 35 and 65 only the last is left, and the new one stands at 50.
    EXPECT_EQ(drawnAt(), (std::vector<float>{50, 65}));
}

TEST_F(SceneryGridTest, APartTakenOffTheSliceIsDrawnOnceOnItsOwn) {
    drawnAt();
    GameObject& post = *run_.find("Slice/Post 0");
    post.transform().setParent(nullptr);
    post.transform().setPosition({0, 0, 20});
    EXPECT_EQ(drawnAt(), (std::vector<float>{20, 35, 65}));
    slice().transform().setPosition({0, 0, -160});
    // The detached post keeps its place at 20 while the others move by -160.
    EXPECT_EQ(drawnAt(), (std::vector<float>{-5, 20, 25, 55, 85}));
}

TEST_F(SceneryGridTest, WithoutAnEnabledGridEveryPartIsDrawn) {
    grid().setEnabled(false);
    // Posts from 95 to 305 are beyond the far plane yet are collected, so leaving them out is the
    // work of the grid.
    EXPECT_EQ(drawnAt().size(), 11u);
}

}  // namespace
}  // namespace rg
