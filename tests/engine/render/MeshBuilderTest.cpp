/*
 * Checks the geometry that MeshBuilder produces and the polygon triangulation. Each solid is built
 * at several placements and its triangles are tested against the solid's centre, which is enough
 * because the solids are convex. Triangulation is judged by area: the triangles must all turn the
 * same way and add up to the outline's known area. Meshes are read as plain vertex lists, three
 * vertices to a triangle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/MeshBuilder.h"

namespace rg {
namespace {

const glm::vec4 kRed{1, 0, 0, 1};

struct SolidCase {
    std::string name;
    // Takes the placement as an argument, so one case can be built at each place the test tries.
    std::function<void(MeshBuilder&, const Place&)> build;
    glm::vec3 expectedSize;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const SolidCase& c, std::ostream* out) {
    *out << c.name;
}

// Closed convex solids: every face must point away from the solid's centre, or it is culled
// from the outside and lit from the inside.
class ClosedSolids : public ::testing::TestWithParam<SolidCase> {};

TEST_P(ClosedSolids, FacesPointOutwardsAndBoundsMatchTheSize) {
    const SolidCase& c = GetParam();
    // The places are the origin, a shifted and turned one, and a mirror image. Scaling x by -1
    // reverses the winding of a triangle, so a normal derived from the winding would point inwards
    // unless the builder makes up for it.
    for (const Place& at :
         {Place{}, Place{{3, -2, 5}, {30, 45, 10}, {1, 1, 1}}, Place{{0, 0, 0}, {}, {-1, 1, 1}}}) {
        MeshBuilder builder;
        c.build(builder, at);
        const Mesh mesh = builder.build();
        ASSERT_GT(mesh.triangleCount(), 0u);
        for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
            const glm::vec3 centroid =
                (mesh.vertices[i].position + mesh.vertices[i + 1].position + mesh.vertices[i + 2].position) /
                3.0f;
            // The placement's position is where the solid's centre lands. In a convex solid the
            // line from there to a face runs outwards, so a positive dot product means that the
            // normal does too.
            EXPECT_GT(glm::dot(mesh.vertices[i].normal, centroid - at.position), 0.0f)
                << c.name << " face " << i / 3 << " faces inwards";
            EXPECT_NEAR(glm::length(mesh.vertices[i].normal), 1.0f, 1e-4f);
        }
        // Bounds follow the axes, so a turned box measures more than its own size; the turned
        // place is left out. The mirrored one stays in, as mirroring does not change the extent.
        if (at.eulerDegrees == glm::vec3(0.0f)) {
            const glm::vec3 size = mesh.bounds().size();
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(size[k], c.expectedSize[k], 1e-3f) << c.name << " axis " << k;
        }
    }
}

// Sizes are full extents: a radius of 1 gives 2 across. A ring of flat sides reaches that on both
// axes only with corners on them, which 8 and 12 sides allow, being multiples of four.
INSTANTIATE_TEST_SUITE_P(
    Primitives, ClosedSolids,
    ::testing::Values(
        SolidCase{"box",
                  [](MeshBuilder& b, const Place& at) {
                      b.box({2, 3, 4}, kRed, at);
                  },
                  {2, 3, 4}},
        SolidCase{
            "cylinder", [](MeshBuilder& b, const Place& at) { b.cylinder(1, 3, 8, kRed, at); }, {2, 3, 2}},
        SolidCase{"cone", [](MeshBuilder& b, const Place& at) { b.cone(1, 2, 12, kRed, at); }, {2, 2, 2}},
        SolidCase{
            "frustum", [](MeshBuilder& b, const Place& at) { b.cone(1, 2, 8, kRed, at, 0.5f); }, {2, 2, 2}},
        SolidCase{
            "sphere", [](MeshBuilder& b, const Place& at) { b.sphere(1.5f, 12, 8, kRed, at); }, {3, 3, 3}},
        SolidCase{
            "capsule", [](MeshBuilder& b, const Place& at) { b.capsule(0.5f, 3, 12, kRed, at); }, {1, 3, 1}},
        SolidCase{"extruded square",
                  [](MeshBuilder& b, const Place& at) {
                      // Listed counter-clockwise, the opposite of the triangle below, so the
                      // extrusion has to cope with either direction.
                      const glm::vec2 square[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                      b.extrusion(square, 0.5f, kRed, at);
                  },
                  {2, 2, 0.5f}},
        SolidCase{"extruded clockwise triangle",
                  [](MeshBuilder& b, const Place& at) {
                      const glm::vec2 triangle[] = {{0, 1}, {1, -1}, {-1, -1}};
                      b.extrusion(triangle, 2, kRed, at);
                  },
                  {2, 2, 2}}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Test names may not hold spaces, so "extruded square" becomes "extruded_square". The cast
        // matters because isalnum is undefined for negative char values.
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(MeshBuilder, KeepsEachPartsColourAndDropsDegenerateFaces) {
    MeshBuilder builder;
    builder.box({1, 1, 1}, kRed).plane({2, 2}, glm::vec4(0, 1, 0, 1), Place{{0, -1, 0}});
    builder.triangle({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, kRed);  // collinear: no area
    const Mesh mesh = builder.build();
    // The box gives 12 triangles and the plane 2; the collinear one must add nothing.
    ASSERT_EQ(mesh.triangleCount(), 14u);
    EXPECT_EQ(mesh.vertices.front().color, kRed);
    // The plane was the last part to add faces, so the final vertex belongs to it. Had the
    // collinear triangle been kept, this would be red.
    EXPECT_EQ(mesh.vertices.back().color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(mesh.vertices.back().normal, glm::vec3(0, 1, 0));
}

double area(const std::vector<glm::vec2>& outline, const std::vector<int>& triangles) {
    double total = 0.0;
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        const glm::vec2 a = outline[triangles[t]], b = outline[triangles[t + 1]],
                        c = outline[triangles[t + 2]];
        // Half the cross product of two edges, positive when the corners run counter-clockwise.
        // For (0,0), (2,0), (2,2) it is 0.5 * (2 * 2 - 2 * 0) = 2. A turned-over triangle is
        // reported here, before its negative area can cancel another's.
        const double signedArea = 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        EXPECT_GT(signedArea, 0.0) << "triangle " << t / 3 << " is turned over";
        total += signedArea;
    }
    return total;
}

TEST(TriangulatePolygon, CoversTheOutlineExactly) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> outline;
        double expectedArea;
    };
    // The L is a 3 by 1 bar plus a 1 by 2 post, so 5. The clockwise square must still give
    // counter-clockwise triangles, and the straight-through point adds a corner without changing
    // the area.
    const Case cases[] = {
        {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4.0},
        {"clockwise square", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 4.0},
        {"concave L", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 5.0},
        {"straight-through point", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, 2.0},
        {"rifle stock", {{0, 0}, {4, 0}, {4, 0.6f}, {1.5f, 0.6f}, {0.8f, 1.4f}, {0, 1.4f}}, 3.32},
    };
    for (const Case& c : cases) {
        const std::vector<int> triangles = triangulatePolygon(c.outline);
        EXPECT_EQ(triangles.size() % 3, 0u) << c.name;
        EXPECT_NEAR(area(c.outline, triangles), c.expectedArea, 1e-4) << c.name;
    }
}

TEST(TriangulatePolygon, RefusesOutlinesWithoutArea) {
    EXPECT_TRUE(triangulatePolygon(std::vector<glm::vec2>{{0, 0}, {1, 1}}).empty());
    // Three points are enough for a triangle, but on one line they enclose nothing.
    EXPECT_TRUE(triangulatePolygon(std::vector<glm::vec2>{{0, 0}, {1, 1}, {2, 2}}).empty());
}

}  // namespace
}  // namespace rg
