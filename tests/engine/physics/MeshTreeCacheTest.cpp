// Mesh colliders' triangle trees: built once per mesh and kept while the mesh lives, so ground
// coming back into use (a slice of scenery) finds its tree; gone once nothing holds the mesh.
#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Lifetime.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshBuilder.h"

namespace rg {
namespace {

TEST(MeshTrees, AGroundEnabledAgainOrCopiedUsesTheTreeItsMeshAlreadyHas) {
    HeadlessRunner run;
    run.registerScene("Empty", 0, [](Scene&) {});
    run.loadScene("Empty");
    PhysicsWorld& world = PhysicsWorld::of(run.engine());
    MeshPtr slab = MeshBuilder().plane({20, 20}, glm::vec4(1)).share();

    GameObject& ground = createGameObject("Ground");
    ground.addComponent<MeshCollider>(slab);
    run.step();
    EXPECT_EQ(world.meshTreesBuilt(), 1u);

    ground.setActive(false);  // parked, then back in use, as scenery slices are
    run.step();
    ground.setActive(true);
    createGameObject("Second Ground").addComponent<MeshCollider>(slab);
    run.step();
    EXPECT_EQ(world.meshTreesBuilt(), 1u);
    EXPECT_TRUE(world.raycast({0, 5, 0}, {0, -1, 0}).has_value()) << "the kept tree still answers";

    // Another mesh, even one equal to it, has a tree of its own.
    destroy(ground);
    destroy(*run.find("Second Ground"));
    run.step();
    slab.reset();
    createGameObject("New Ground")
        .addComponent<MeshCollider>(MeshBuilder().plane({20, 20}, glm::vec4(1)).share());
    run.step();
    EXPECT_EQ(world.meshTreesBuilt(), 2u);
}

}  // namespace
}  // namespace rg
