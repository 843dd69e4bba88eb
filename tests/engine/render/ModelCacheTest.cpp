/*
 * Checks that equal meshes end up as one shared object within an engine. Named parts are built
 * once and then kept by the cache, while meshes passed to share are found again by content for as
 * long as someone holds them. The tests compare pointers, because equal content in two objects
 * would mean that the sharing failed.
 */
#include "engine/render/ModelCache.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace rg {
namespace {

MeshBuilder cube(float size) {
    MeshBuilder b;
    b.box(glm::vec3(size), glm::vec4(1.0f));
    return b;
}

TEST(ModelCache, APartIsBuiltOncePerEngineAndHandedToEveryCopy) {
    Engine first;
    int builds = 0;
    // Counts its calls, so the test can tell a reused part from one that was rebuilt to the same
    // shape.
    const auto build = [&builds] {
        ++builds;
        return cube(1.0f);
    };
    ModelCache& models = ModelCache::of(first);
    const MeshPtr a = models.part("crate", "body", build);
    const MeshPtr b = models.part("crate", "body", build);
    EXPECT_EQ(a, b);
    EXPECT_EQ(builds, 1);
    EXPECT_NE(models.part("crate", "lid", [] { return cube(0.5f); }), a) << "another part is its own mesh";
    EXPECT_EQ(&ModelCache::of(first), &models);

    Engine second;
    EXPECT_NE(ModelCache::of(second).part("crate", "body", build), a) << "engines share nothing";
    // The second engine had to run the builder itself; the first engine's mesh was not handed
    // over.
    EXPECT_EQ(builds, 2);
}

TEST(ModelCache, EqualMeshesAreSharedWhileHeldAndDifferentOnesAreNot) {
    Engine engine;
    ModelCache& models = ModelCache::of(engine);
    MeshPtr a = models.share(cube(1.0f).build());
    EXPECT_EQ(models.share(cube(1.0f).build()), a);
    EXPECT_NE(models.share(cube(2.0f).build()), a);
    EXPECT_EQ(models.part("crate", "body", [] { return cube(1.0f); }), a) << "a part is shared like any mesh";

    // A raw pointer, so that remembering the address does not itself keep the mesh alive.
    const Mesh* first = a.get();
    a.reset();
    // The size 9 builder is ignored, since this part already exists.
    models.part("crate", "body", [] { return cube(9.0f); });  // still held by the part table
    EXPECT_EQ(models.share(cube(1.0f).build()).get(), first);
}

TEST(ModelCache, MeshesMadeApartAreSharedAsOneAndAGoneOnesAddressIsNotTrusted) {
    Engine engine;
    ModelCache& models = ModelCache::of(engine);
    const MeshPtr first = cube(1.0f).share();
    const MeshPtr second = cube(1.0f).share();
    EXPECT_EQ(models.share(first), first);
    // Equal content but a separate object: the cache answers with the mesh it met first.
    EXPECT_EQ(models.share(second), first);
    EXPECT_EQ(models.share(second), first) << "asked again by pointer";
    EXPECT_EQ(models.share(MeshPtr()), nullptr);

    // A mesh let go may leave its address to the next one, which must be looked at afresh.
    MeshPtr gone = cube(3.0f).share();
    // The returned pointer is dropped here and the last holder on the next line, so the cache is
    // left with the memory of a mesh that no longer exists.
    models.share(gone);
    gone.reset();
    const MeshPtr next = cube(4.0f).share();
    // If the new mesh landed on the old address, trusting that address would answer for the size 3
    // cube.
    EXPECT_EQ(models.share(next), next);
}

TEST(ModelCache, AMeshNoOneHoldsAnyMoreIsForgotten) {
    Engine engine;
    ModelCache& models = ModelCache::of(engine);
    models.share(cube(1.0f).build());  // let go at once
    EXPECT_EQ(models.sharedCount(), 0u);
    const MeshPtr again = models.share(cube(1.0f).build());
    // The count covers living meshes, so the one dropped above does not add to it.
    EXPECT_EQ(models.sharedCount(), 1u);
    EXPECT_EQ(again->vertices.size(), cube(1.0f).build().vertices.size());
}

}  // namespace
}  // namespace rg
