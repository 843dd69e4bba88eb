// MeshBuilder: low-poly primitives and extrusions gathered into one flat-shaded Mesh, colored per part.
#pragma once

#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Mesh.h"

namespace rg {

// Where a part sits inside the mesh: translate, rotate (Euler degrees, applied Z, X, then Y, as
// transforms do) and scale about the part's own centre.
struct Place {
    glm::vec3 position{0.0f};
    glm::vec3 eulerDegrees{0.0f};
    glm::vec3 scale{1.0f};
    glm::mat4 matrix() const;
};

// Every primitive is centred on its Place. Round ones (cylinder, cone, sphere, capsule) stand on
// the local Y axis; `segments` is the number of sides around it (at least 3).
class MeshBuilder {
  public:
    // Solids.
    MeshBuilder& box(glm::vec3 size, glm::vec4 color, const Place& at = {});
    MeshBuilder& cylinder(float radius, float height, int segments, glm::vec4 color, const Place& at = {});
    // A cone, or a frustum when topRadius > 0.
    MeshBuilder& cone(float radius, float height, int segments, glm::vec4 color, const Place& at = {},
                      float topRadius = 0.0f);
    MeshBuilder& sphere(float radius, int segments, int rings, glm::vec4 color, const Place& at = {});
    // `height` is end to end, caps included; it is raised to 2 * radius when shorter.
    MeshBuilder& capsule(float radius, float height, int segments, glm::vec4 color, const Place& at = {});
    // A closed outline in the XY plane (either winding, no self-crossing) pushed `depth` along Z.
    MeshBuilder& extrusion(std::span<const glm::vec2> outline, float depth, glm::vec4 color,
                           const Place& at = {});
    // A solid of revolution: (radius, y) points from bottom to top turned about the Y axis.
    MeshBuilder& lathe(std::span<const glm::vec2> profile, int segments, glm::vec4 color,
                       const Place& at = {});

    // Surfaces.
    // A rectangle in the XZ plane facing +Y.
    MeshBuilder& plane(glm::vec2 size, glm::vec4 color, const Place& at = {});
    // One face; its front is the side cross(b - a, c - a) points to (clockwise as seen from the
    // front in our left-handed world), and that is also its normal.
    MeshBuilder& triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color);
    MeshBuilder& quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color);

    // Results.
    std::size_t triangleCount() const { return mesh_.triangleCount(); }
    Mesh build() const { return mesh_; }
    MeshPtr share() const;

  private:
    void face(const glm::mat4& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color);
    Mesh mesh_;
};

// Triangles covering a simple polygon (ear clipping), as index triples into `outline`, each turning
// the way of positive area (counter-clockwise in x-right, y-up terms). Empty when the outline has
// fewer than three points or no area.
std::vector<int> triangulatePolygon(std::span<const glm::vec2> outline);

}  // namespace rg
