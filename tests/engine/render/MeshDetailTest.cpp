/*
 * Checks which mesh stands for an object at a given distance: the full one, the coarse one or
 * none. The fixture sets up one scene, then drawnAt moves both plants, steps the engine, gathers a
 * SceneView and reads the answer off its draw items, so no window or renderer is involved. The
 * last test skips the scene and asks MeshDetail::pick directly about details that have no coarse
 * mesh.
 */
#include "engine/render/MeshDetail.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneCollector.h"
#include "engine/render/SceneryGrid.h"

namespace rg {
namespace {

enum class Drawn { Full, Coarse, None };

// A plant that goes coarse at 30 and out of sight at 90, twice: once on a scenery grid, once on
// its own, side by side, with a camera looking at them along +Z from the origin.
class MeshDetailTest : public ::testing::Test {
  protected:
    void SetUp() override {
        run_.registerScene("Field", 0, [this](Scene&) {
            GameObject& camera = createGameObject("Camera");
            camera.setTag("MainCamera");
            // The far plane lies well past the furthest case (610), so a plant missing from the
            // view was dropped by its detail and not by clipping.
            camera.addComponent<Camera>().setClipPlanes(0.3f, 2000.0f);
            GameObject& slice = createGameObject("Slice");
            slice.addComponent<SceneryGrid>();
            const MeshDetail detail{coarse_, 30.0f, 90.0f};
            createGameObject("On the grid", &slice.transform()).addComponent<MeshRenderer>(full_).setDetail(detail);
            createGameObject("On its own").addComponent<MeshRenderer>(full_).setDetail(detail);
        });
        run_.loadScene("Field");
    }
    // What is drawn of each plant with both standing `distance` ahead of a camera of `fieldOfView`.
    std::pair<Drawn, Drawn> drawnAt(float distance, float fieldOfView) {
        run_.find("Camera")->getComponent<Camera>()->setFieldOfView(fieldOfView);
        run_.find("Slice")->transform().setPosition({0.5f, 0, distance});
        run_.find("On its own")->transform().setPosition({-0.5f, 0, distance});
        run_.step();
        SceneView view;
        EXPECT_TRUE(collectSceneView(1.0f, view));
        Drawn onGrid = Drawn::None, alone = Drawn::None;
        // The plants stand at x = 0.5 and x = -0.5, so the sign of an item's x tells which one it
        // draws. A plant with no item keeps None.
        for (const DrawItem& item : view.items) {
            const Drawn drawn = item.mesh == full_ ? Drawn::Full : item.mesh == coarse_ ? Drawn::Coarse : Drawn::None;
            (item.model[3].x > 0.0f ? onGrid : alone) = drawn;
        }
        return {onGrid, alone};
    }

    const MeshPtr full_ = MeshBuilder().sphere(0.5f, 12, 6, glm::vec4(1.0f)).share();
    const MeshPtr coarse_ = MeshBuilder().box(glm::vec3(1.0f), glm::vec4(1.0f)).share();
    HeadlessRunner run_;
};

// The cases fit distance * tan(fov / 2) / tan(30°). At 10° the factor is 0.152, so 150 counts as
// 23 (full), 300 as 45 (coarse) and 610 as 92 (none). At 50° it is 0.808, which puts 36 and 38
// either side of the switch at 30.
TEST_F(MeshDetailTest, APlantGoesCoarseThenOutOfSightWithDistanceAndTheScopeBringsItBack) {
    struct Case {
        float distance, fieldOfView;
        Drawn expected;
    };
    // Through a 10° scope distances count about 0.15 of what they are.
    const Case cases[] = {
        {5.0f, 60.0f, Drawn::Full},     {29.0f, 60.0f, Drawn::Full},   {31.0f, 60.0f, Drawn::Coarse},
        {89.0f, 60.0f, Drawn::Coarse},  {91.0f, 60.0f, Drawn::None},   {400.0f, 60.0f, Drawn::None},
        {150.0f, 10.0f, Drawn::Full},   {300.0f, 10.0f, Drawn::Coarse}, {610.0f, 10.0f, Drawn::None},
        {36.0f, 50.0f, Drawn::Full},    {38.0f, 50.0f, Drawn::Coarse},
    };
    for (const Case& c : cases) {
        const auto [onGrid, alone] = drawnAt(c.distance, c.fieldOfView);
        EXPECT_EQ(onGrid, c.expected) << "on the grid at " << c.distance << " through " << c.fieldOfView << "°";
        EXPECT_EQ(alone, c.expected) << "on its own at " << c.distance << " through " << c.fieldOfView << "°";
    }
}

// pick answers with the address of the mesh pointer to draw, or null for nothing. The draw
// distance itself is already out of sight, and a default detail has no limit.
TEST(MeshDetail, WithoutACoarseMeshTheFullOneIsDrawnUpToTheDrawDistance) {
    const MeshPtr full = MeshBuilder().box(glm::vec3(1.0f), glm::vec4(1.0f)).share();
    const MeshDetail hidesOnly{nullptr, 10.0f, 50.0f};
    EXPECT_EQ(hidesOnly.pick(full, 20.0f), &full);
    EXPECT_EQ(hidesOnly.pick(full, 50.0f), nullptr);
    const MeshDetail always;
    EXPECT_EQ(always.pick(full, 1e9f), &full);
}

}  // namespace
}  // namespace rg
