/*
 * Builds the small props as single meshes around the origin, for many objects to share. Ferns,
 * grass and flowers come in pairs: a mesh function for the near view and a detail function that
 * adds a coarser mesh with the distances for switching and vanishing. Both halves of a pair go
 * through one helper, so they keep the same layout. Offsets come from fixed tables and formulas,
 * with no random draws.
 */
#include "scenes/models/SceneryProps.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelKit.h"
#include "game/world/Palette.h"
#include "scenes/models/SceneryModels.h"

namespace rg {

MeshPtr pineMesh(float height) {
    MeshBuilder b;
    addPine(b, glm::vec3(0.0f), height, 0.0f);
    return b.share();
}

MeshPtr rockMesh(float size, glm::vec4 stone, glm::vec4 chip) {
    MeshBuilder b;
    // Lowered a further 0.08 of size, so a copy on a slope keeps its underside buried.
    addRock(b, {0, -size * 0.08f, 0}, size, 0.0f, stone, chip);
    return b.share();
}

namespace {

// Detail distances, as through a 60° lens (MeshDetail); the mission sees about 0.8 of its eye
// distances at its 50°.
constexpr float kCoarseFrom = 30.0f;
// A limited draw distance also decides shadows: strew() in the scenery slices lets only props with
// an endless one cast them.
constexpr float kPlantsFadeOut = 90.0f;
constexpr float kFernsFadeOut = 100.0f;

// Seven fronds fanning out, each a flattened cone of `sides` sides leaning out from the middle.
MeshPtr fern(int sides) {
    using namespace palette;
    MeshBuilder b;
    for (int i = 0; i < 7; ++i) {
        const float turn = 360.0f / 7.0f * static_cast<float>(i);
        // The same turn sets where a frond stands and which way it faces, so each leans away from
        // the middle. Tilted 58 degrees around y = 0.3, its axis runs from about 0.04 to 0.56
        // high, with its foot near the centre.
        b.cone(0.16f, 1.0f, sides, i % 2 == 0 ? palette::fern : fernLight,
               Place{{std::sin(glm::radians(turn)) * 0.35f, 0.3f, std::cos(glm::radians(turn)) * 0.35f},
                     {58, turn, 0},
                     {1.0f, 1.0f, 0.3f}});
    }
    return b.share();
}

// The tuft's blades, the first `count` of them.
MeshPtr grassTuft(int count) {
    using namespace palette;
    MeshBuilder b;
    const glm::vec3 blades[] = {
        {0, 0, 0}, {0.1f, 0, 0.06f}, {-0.09f, 0, 0.05f}, {0.03f, 0, -0.1f}, {-0.05f, 0, -0.06f}};
    // count must not exceed the five blades in the table. The coarse tuft takes the first three,
    // so those stay in place when the meshes switch.
    for (int n = 0; n < count; ++n) {
        const glm::vec3 at = blades[n];
        const float height = 0.45f + 0.08f * static_cast<float>(n % 3);
        // The lean grows with the blade's distance from the middle: the first stands upright,
        // while the second, at x = 0.1, rolls by 9 degrees.
        b.cone(0.05f, height, 3, n % 2 == 0 ? grass : meadowLight,
               Place{at + glm::vec3(0, height * 0.5f, 0), {at.z * 90.0f, 40.0f * n, -at.x * 90.0f}});
    }
    return b.share();
}

// The patch; seen from afar, its hair-thin stems and the flowers' hearts are left out and the
// petals rounded with fewer faces.
MeshPtr flowerPatch(glm::vec4 petal, bool coarse) {
    using namespace palette;
    MeshBuilder b;
    const glm::vec3 flowers[] = {
        {0, 0, 0}, {0.25f, 0, 0.1f}, {-0.2f, 0, 0.18f}, {0.08f, 0, -0.24f}, {-0.22f, 0, -0.12f}};
    int n = 0;
    for (const glm::vec3 at : flowers) {
        const float height = 0.32f + 0.06f * static_cast<float>(n % 3);
        // Shared by both versions, so the blooms keep their place and height when the coarse mesh
        // takes over.
        const Place bloom{at + glm::vec3(0, height, 0), {}, {1, 0.6f, 1}};
        if (coarse) {
            b.sphere(0.075f, 4, 2, petal, bloom);
        } else {
            b.cylinder(0.015f, height, 3, grassDark, Place{at + glm::vec3(0, height * 0.5f, 0)});
            b.sphere(0.075f, 5, 3, petal, bloom);
            // The flattened bloom is 0.045 high above its centre; the heart reaches 0.07, so its
            // tip shows on top.
            b.sphere(0.03f, 4, 2, gold, Place{at + glm::vec3(0, height + 0.04f, 0)});
        }
        ++n;
    }
    b.cone(0.1f, 0.2f, 4, grass, Place{{0.05f, 0.1f, 0.05f}, {0, 45, 0}, {1, 1, 0.4f}});
    return b.share();
}

}  // namespace

MeshPtr fernMesh() {
    return fern(4);
}

MeshDetail fernDetail() {
    // In order: the coarse mesh, the distance at which it takes over, and the distance at which
    // the plant is no longer drawn.
    return {fern(3), kCoarseFrom, kFernsFadeOut};
}

MeshPtr grassTuftMesh() {
    return grassTuft(5);
}

MeshDetail grassTuftDetail() {
    return {grassTuft(3), kCoarseFrom, kPlantsFadeOut};
}

MeshPtr flowerPatchMesh(glm::vec4 petal) {
    return flowerPatch(petal, false);
}

// Pass the same petal as to flowerPatchMesh(), or the flowers change colour at the switch.
MeshDetail flowerPatchDetail(glm::vec4 petal) {
    return {flowerPatch(petal, true), kCoarseFrom, kPlantsFadeOut};
}

MeshPtr broadleafMesh() {
    using namespace palette;
    MeshBuilder b;
    b.cone(0.3f, 3.2f, 6, barkBrown, Place{{0, 1.6f, 0}}, 0.18f);
    // The crown's lowest point is 3.9 - 1.7 * 0.85 = 2.455, so it hides the trunk's top at 3.2.
    b.sphere(1.7f, 8, 5, leaf, Place{{0, 3.9f, 0}, {}, {1, 0.85f, 1}});
    b.sphere(1.25f, 8, 4, leafLight, Place{{0.9f, 4.6f, 0.4f}, {}, {1, 0.85f, 1}});
    b.sphere(1.15f, 8, 4, leaf, Place{{-0.8f, 4.4f, -0.6f}, {}, {1, 0.85f, 1}});
    return b.share();
}

MeshPtr deadTreeMesh() {
    using namespace palette;
    MeshBuilder b;
    b.cone(0.28f, 5.5f, 6, deadWood, Place{{0, 2.75f, 0}}, 0.07f);
    // Each pair is a start and an end. The starts lie on the trunk's axis, so the branches grow
    // out of the wood without a gap.
    const glm::vec3 branches[][2] = {{{0, 2.6f, 0}, {1.3f, 3.8f, 0.2f}},
                                     {{0, 3.3f, 0}, {-1.1f, 4.4f, 0.5f}},
                                     {{0, 4.1f, 0}, {0.3f, 5.0f, -1.0f}},
                                     {{0, 1.8f, 0}, {-0.7f, 2.3f, -0.8f}}};
    for (const auto& branch : branches) beam(b, branch[0], branch[1], {0.1f, 0.1f}, deadWood);
    return b.share();
}

MeshPtr reedsMesh() {
    using namespace palette;
    MeshBuilder b;
    const glm::vec3 stems[] = {{0, 0, 0},           {0.15f, 0, 0.08f}, {-0.12f, 0, 0.1f}, {0.06f, 0, -0.14f},
                               {-0.16f, 0, -0.05f}, {0.2f, 0, -0.12f}, {-0.04f, 0, 0.2f}};
    int n = 0;
    for (const glm::vec3 at : stems) {
        // Heights cycle through 1.5, 1.62, 1.74 and 1.86, which keeps the clump's top uneven.
        const float height = 1.5f + 0.12f * static_cast<float>(n % 4);
        b.cone(0.035f, height, 3, reed,
               Place{at + glm::vec3(0, height * 0.5f, 0), {at.z * 40.0f, 0, -at.x * 40.0f}});
        ++n;
    }
    // These two stems are 1.62 and 1.5 tall, so a head centred at 1.45 sits near either tip.
    // Picking other stems or changing the heights means checking that again.
    for (const glm::vec3 at : {stems[1], stems[4]}) {
        b.capsule(0.05f, 0.3f, 5, cattail, Place{at + glm::vec3(0, 1.45f, 0)});
    }
    return b.share();
}

}  // namespace rg
