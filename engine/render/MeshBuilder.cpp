/*
 * Turns boxes, planes, lathed profiles and extruded outlines into a list of triangles with flat
 * normals. The shape methods work out corners in local space and hand them to face(), the one
 * place here that adds vertices. Cylinders, cones, spheres and capsules come down to a side
 * profile that lathe() turns, while extrusion() gets its caps from triangulatePolygon(). Corner
 * order matters throughout, because face() takes the normal from it. Successive calls append to
 * the same mesh_.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/matrix.hpp>

namespace rg {

namespace {

// Shoelace sum: positive when the points run counter-clockwise with x right and y up, negative
// when clockwise. The square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 and is halved to 1.
float signedArea(std::span<const glm::vec2> outline) {
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

float cross2(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Expects a, b, c counter-clockwise; the other winding would reject inner points. A point exactly
// on an edge counts as inside, so an ear that merely touches another corner is held back too.
bool insideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return cross2(b - a, p - a) >= 0.0f && cross2(c - b, p - b) >= 0.0f && cross2(a - c, p - c) >= 0.0f;
}

}  // namespace

// Each factor is multiplied on the right, so a point meets them in reverse: scale, rotation,
// translation. With scale 2 and position x = 5, a corner at x = 1 lands on 7.
glm::mat4 Place::matrix() const {
    const glm::vec3 r = glm::radians(eulerDegrees);
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m *= glm::eulerAngleYXZ(r.y, r.x, r.z);
    return glm::scale(m, scale);
}

void MeshBuilder::face(const glm::mat4& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
    glm::vec3 pa = glm::vec3(m * glm::vec4(a, 1.0f));
    glm::vec3 pb = glm::vec3(m * glm::vec4(b, 1.0f));
    glm::vec3 pc = glm::vec3(m * glm::vec4(c, 1.0f));
    // A mirroring placement turns the winding inside out; swap to keep faces pointing outwards.
    if (glm::determinant(glm::mat3(m)) < 0.0f) std::swap(pb, pc);
    const glm::vec3 n = glm::cross(pb - pa, pc - pa);
    const float length = glm::length(n);
    // Slivers come from the closed ends of lathes; their normals would be noise, so they go.
    const float scale = std::max(glm::dot(pb - pa, pb - pa), glm::dot(pc - pa, pc - pa));
    // Both sides grow with the square of the size, so the limit judges the triangle's shape and
    // not how small it is. The negated test also drops NaN corners and coincident ones (0 > 0 is
    // false), so the division below never sees a zero length.
    if (!(length > 1e-5f * scale)) return;
    const glm::vec3 normal = n / length;
    mesh_.vertices.push_back({pa, normal, color});
    mesh_.vertices.push_back({pb, normal, color});
    mesh_.vertices.push_back({pc, normal, color});
}

MeshBuilder& MeshBuilder::triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
    face(glm::mat4(1.0f), a, b, c, color);
    return *this;
}

// Split along the a-c diagonal, so the corners must go round the edge in order. Each half gets its
// own normal, which shows as a crease if the four points are not in one plane.
MeshBuilder& MeshBuilder::quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color) {
    face(glm::mat4(1.0f), a, b, c, color);
    face(glm::mat4(1.0f), a, c, d, color);
    return *this;
}

MeshBuilder& MeshBuilder::box(glm::vec3 size, glm::vec4 color, const Place& at) {
    const glm::mat4 m = at.matrix();
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int k = 0; k < 3; ++k) {
        // u x v points along the face normal, so the corners below run counter-clockwise.
        glm::vec3 u = axes[(k + 1) % 3] * h[(k + 1) % 3];
        glm::vec3 v = axes[(k + 2) % 3] * h[(k + 2) % 3];
        for (float side : {1.0f, -1.0f}) {
            const glm::vec3 centre = axes[k] * h[k] * side;
            // Swapping turns u x v round for the opposite face. This relies on side 1 coming first
            // and on u and v being made afresh for each axis.
            if (side < 0.0f) std::swap(u, v);
            face(m, centre - u - v, centre + u - v, centre + u + v, color);
            face(m, centre - u - v, centre + u + v, centre - u + v, color);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::plane(glm::vec2 size, glm::vec4 color, const Place& at) {
    const glm::mat4 m = at.matrix();
    const glm::vec3 u{0.0f, 0.0f, size.y * 0.5f};
    const glm::vec3 v{size.x * 0.5f, 0.0f, 0.0f};
    face(m, -u - v, u - v, u + v, color);
    face(m, -u - v, u + v, -u + v, color);
    return *this;
}

MeshBuilder& MeshBuilder::lathe(std::span<const glm::vec2> profile, int segments, glm::vec4 color,
                                const Place& at) {
    const glm::mat4 m = at.matrix();
    segments = std::max(segments, 3);
    const auto around = [](glm::vec2 p, float angle) {
        return glm::vec3(p.x * std::sin(angle), p.y, p.x * std::cos(angle));
    };
    for (std::size_t j = 0; j + 1 < profile.size(); ++j) {
        for (int i = 0; i < segments; ++i) {
            // The last side ends at angle 0 itself, so the seam closes on the very same corners.
            const float a0 = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / segments;
            const float a1 = 2.0f * std::numbers::pi_v<float> * static_cast<float>((i + 1) % segments) / segments;
            const glm::vec3 lower0 = around(profile[j], a0), lower1 = around(profile[j], a1);
            const glm::vec3 upper0 = around(profile[j + 1], a0), upper1 = around(profile[j + 1], a1);
            // These corners face outwards only where the profile runs from bottom to top. At a
            // profile point of radius 0 the two corners coincide, so face() drops one triangle of
            // the pair and a fan is left.
            face(m, lower0, lower1, upper1, color);
            face(m, lower0, upper1, upper0, color);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::cylinder(float radius, float height, int segments, glm::vec4 color,
                                   const Place& at) {
    return cone(radius, height, segments, color, at, radius);
}

MeshBuilder& MeshBuilder::cone(float radius, float height, int segments, glm::vec4 color, const Place& at,
                               float topRadius) {
    const float h = height * 0.5f;
    // The radius 0 points at both ends make the discs that close the solid. With topRadius 0 the
    // last band shrinks to a point and is dropped, so 8 segments give 8 base and 8 side triangles.
    const glm::vec2 profile[] = {{0.0f, -h}, {radius, -h}, {topRadius, h}, {0.0f, h}};
    return lathe(profile, segments, color, at);
}

MeshBuilder& MeshBuilder::sphere(float radius, int segments, int rings, glm::vec4 color, const Place& at) {
    rings = std::max(rings, 2);
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float t = std::numbers::pi_v<float> * static_cast<float>(i) / rings;
        profile.push_back({radius * std::sin(t), -radius * std::cos(t)});
    }
    // sin(pi) is not quite zero in floats; the poles must close exactly.
    profile.front().x = profile.back().x = 0.0f;
    return lathe(profile, segments, color, at);
}

MeshBuilder& MeshBuilder::capsule(float radius, float height, int segments, glm::vec4 color,
                                  const Place& at) {
    // Half the length of the straight wall: radius 0.5 and height 2 give 0.5, so the ends reach y
    // = -1 and 1.
    const float straight = std::max(height - 2.0f * radius, 0.0f) * 0.5f;
    const int capRings = std::max(segments / 4, 2);
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= capRings; ++i) {
        const float t = 0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / capRings;
        profile.push_back({radius * std::sin(t), -straight - radius * std::cos(t)});
    }
    // The lower cap ended at full radius and this one starts there, so the band lathe() draws
    // between the two is the wall itself. With no straight part that band collapses and is
    // dropped.
    for (int i = 0; i <= capRings; ++i) {
        const float t = 0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / capRings;
        profile.push_back({radius * std::cos(t), straight + radius * std::sin(t)});
    }
    profile.front().x = profile.back().x = 0.0f;
    return lathe(profile, segments, color, at);
}

MeshBuilder& MeshBuilder::extrusion(std::span<const glm::vec2> outline, float depth, glm::vec4 color,
                                    const Place& at) {
    std::vector<glm::vec2> ring(outline.begin(), outline.end());
    // triangulatePolygon() copes with either winding, but the side walls below would face inwards
    // on a clockwise outline. Reversing must come before triangulating, since the cap indices
    // refer to ring.
    if (signedArea(ring) < 0.0f) std::reverse(ring.begin(), ring.end());
    const std::vector<int> caps = triangulatePolygon(ring);
    if (caps.empty()) return *this;
    const glm::mat4 m = at.matrix();
    const float h = depth * 0.5f;
    const auto at3 = [&](int i, float z) { return glm::vec3(ring[i], z); };
    for (std::size_t t = 0; t < caps.size(); t += 3) {
        face(m, at3(caps[t], h), at3(caps[t + 1], h), at3(caps[t + 2], h), color);
        face(m, at3(caps[t], -h), at3(caps[t + 2], -h), at3(caps[t + 1], -h), color);
    }
    const int n = static_cast<int>(ring.size());
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        face(m, at3(i, -h), at3(j, -h), at3(j, h), color);
        face(m, at3(i, -h), at3(j, h), at3(i, h), color);
    }
    return *this;
}

// Copies the mesh, so later additions to the builder leave what was shared unchanged.
MeshPtr MeshBuilder::share() const {
    return std::make_shared<const Mesh>(mesh_);
}

// A simple outline of n corners, none of them straight-through, gives n - 2 triangles. For a
// counter-clockwise square the first pass clips corner 0 as {3, 0, 1}, and the three left over
// give {1, 2, 3}.
std::vector<int> triangulatePolygon(std::span<const glm::vec2> outline) {
    std::vector<int> result;
    if (outline.size() < 3 || std::abs(signedArea(outline)) < 1e-9f) return result;
    std::vector<int> open(outline.size());
    for (std::size_t i = 0; i < open.size(); ++i) open[i] = static_cast<int>(i);
    // Only the visiting order is reversed; the values still index the caller's outline.
    if (signedArea(outline) < 0.0f) std::reverse(open.begin(), open.end());

    // Clip one ear per pass; a pass that finds none means the outline crosses itself, and we
    // keep what was covered rather than loop forever.
    while (open.size() > 3) {
        bool clipped = false;
        const std::size_t n = open.size();
        for (std::size_t i = 0; i < n; ++i) {
            const int ip = open[(i + n - 1) % n], ic = open[i], in = open[(i + 1) % n];
            const glm::vec2 a = outline[ip], b = outline[ic], c = outline[in];
            const float turn = cross2(b - a, c - b);
            if (turn < 0.0f) continue;
            bool blocked = false;
            if (turn > 1e-12f) {
                for (int other : open) {
                    if (other == ip || other == ic || other == in) continue;
                    if (insideTriangle(outline[other], a, b, c)) {
                        blocked = true;
                        break;
                    }
                }
            }
            if (blocked) continue;
            // A straight-through point (turn == 0) is dropped without a sliver triangle.
            if (turn > 1e-12f) result.insert(result.end(), {ip, ic, in});
            // Erasing shifts the later positions and puts n out of date, so the pass ends here.
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) return result;
    }
    if (cross2(outline[open[1]] - outline[open[0]], outline[open[2]] - outline[open[1]]) > 1e-12f) {
        result.insert(result.end(), {open[0], open[1], open[2]});
    }
    return result;
}

}  // namespace rg
