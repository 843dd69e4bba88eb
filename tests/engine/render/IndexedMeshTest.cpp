#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/geometric.hpp>

#include "engine/render/IndexedMesh.h"
#include "engine/render/MeshBuilder.h"

namespace rg {
namespace {

const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kBlue{0, 0, 1, 0.5f};

struct IndexCase {
    std::string name;
    std::function<void(MeshBuilder&)> build;
    std::size_t corners;  // one per distinct point and colour
};

// The GPU draws the indexed copy and finds each face's normal from its corners' positions alone,
// so every triangle must come back with its own corners in its own order (the winding, so the
// front and the normal) and its own colour, however much is shared.
TEST(IndexMesh, EveryTriangleKeepsItsCornersWindingAndColourWithCornersShared) {
    const IndexCase cases[] = {
        {"box", [](MeshBuilder& b) { b.box({2, 3, 4}, kRed, Place{{1, 2, 3}, {20, 30, 40}}); }, 8},
        {"sphere", [](MeshBuilder& b) { b.sphere(1.0f, 8, 5, kRed); }, 8 * 4 + 2},
        {"mirrored cone", [](MeshBuilder& b) { b.cone(1, 2, 6, kRed, Place{{}, {}, {-1, 1, 1}}); }, 6 + 2},
        {"two colours on one edge",
         [](MeshBuilder& b) {
             b.triangle({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, kRed);
             b.triangle({0, 0, 0}, {1, 0, 1}, {1, 0, 0}, kBlue);
         },
         6},
        {"a quad of one colour", [](MeshBuilder& b) { b.quad({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, kBlue); },
         4},
    };
    for (const IndexCase& c : cases) {
        MeshBuilder builder;
        c.build(builder);
        const Mesh mesh = builder.build();
        const IndexedMesh indexed = indexMesh(mesh);
        ASSERT_EQ(indexed.indices.size(), mesh.vertices.size()) << c.name;
        EXPECT_EQ(indexed.vertices.size(), c.corners) << c.name;
        for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
            const GpuVertex* corner[3];
            for (std::size_t k = 0; k < 3; ++k) {
                ASSERT_LT(indexed.indices[i + k], indexed.vertices.size()) << c.name;
                corner[k] = &indexed.vertices[indexed.indices[i + k]];
                EXPECT_EQ(corner[k]->position, mesh.vertices[i + k].position) << c.name << " face " << i / 3;
                EXPECT_EQ(corner[k]->color, mesh.vertices[i + k].color) << c.name << " face " << i / 3;
            }
            const glm::vec3 derived = glm::normalize(
                glm::cross(corner[1]->position - corner[0]->position, corner[2]->position - corner[0]->position));
            EXPECT_GT(glm::dot(derived, mesh.vertices[i].normal), 0.9999f) << c.name << " face " << i / 3;
        }
    }
}

TEST(IndexMesh, AnEmptyMeshHasNothingToDraw) {
    const IndexedMesh indexed = indexMesh(Mesh{});
    EXPECT_TRUE(indexed.vertices.empty());
    EXPECT_TRUE(indexed.indices.empty());
}

}  // namespace
}  // namespace rg
