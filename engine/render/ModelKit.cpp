/*
 * Builds model hierarchies out of child objects and measures the result. Both addPart() forms pass
 * their mesh through the engine's ModelCache, then partShowing() makes the child with addGroup()
 * and gives it a renderer. wedge() and beam() reduce their shapes to a builder's extrusion or box,
 * placed by a rotation.
 */
#include "engine/render/ModelKit.h"

#include <cmath>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Lifetime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelCache.h"

namespace rg {

GameObject& addGroup(GameObject& parent, std::string name, glm::vec3 localPosition) {
    GameObject& group = createGameObject(std::move(name), &parent.transform());
    group.transform().setLocalPosition(localPosition);
    return group;
}

namespace {

GameObject& partShowing(GameObject& parent, std::string name, MeshPtr shared, glm::vec3 localPosition,
                        MaterialPtr material) {
    GameObject& part = addGroup(parent, std::move(name), localPosition);
    if (shared) part.addComponent<MeshRenderer>(std::move(shared), std::move(material));
    return part;
}

}  // namespace

GameObject& addPart(GameObject& parent, std::string name, MeshPtr mesh, glm::vec3 localPosition,
                    MaterialPtr material) {
    // A null or empty mesh skips the cache and becomes null, so the child is still made but gets
    // no renderer.
    MeshPtr shared =
        mesh && mesh->triangleCount() > 0 ? ModelCache::of(parent.engine()).share(std::move(mesh)) : nullptr;
    return partShowing(parent, std::move(name), std::move(shared), localPosition, std::move(material));
}

GameObject& addPart(GameObject& parent, std::string name, const MeshBuilder& mesh, glm::vec3 localPosition,
                    MaterialPtr material) {
    MeshPtr shared = mesh.triangleCount() > 0 ? ModelCache::of(parent.engine()).share(mesh.build()) : nullptr;
    return partShowing(parent, std::move(name), std::move(shared), localPosition, std::move(material));
}

MeshBuilder& wedge(MeshBuilder& builder, std::span<const glm::vec2> profileZY, float width, glm::vec4 color,
                   glm::vec3 offset) {
    // The extrusion runs along local Z; turning it a quarter about Y lays it across X, and its
    // local X then points along world -Z, hence the flipped profile.
    std::vector<glm::vec2> outline;
    // Profile point (2, 1) becomes (-2, 1), and the turn puts it at z = 2, y = 1. Flipping
    // reverses the winding, which extrusion() accepts.
    for (const glm::vec2 p : profileZY) outline.push_back({-p.x, p.y});
    return builder.extrusion(outline, width, color, Place{offset, {0.0f, 90.0f, 0.0f}});
}

MeshBuilder& beam(MeshBuilder& builder, glm::vec3 from, glm::vec3 to, glm::vec2 thickness, glm::vec4 color) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    // Equal ends give no direction and would divide by zero below.
    if (length <= 0.0f) return builder;
    // The box's own Z is pitched first (positive pitch tips +Z down), then yawed about Y.
    const float pitch = -std::asin(glm::clamp(d.y / length, -1.0f, 1.0f));
    // From the origin, (3, 0, 3) gives a yaw of 45 degrees. A beam straight up has pitch -90 and
    // yaw 0, as atan2(0, 0) is 0.
    const float yaw = std::atan2(d.x, d.z);
    return builder.box({thickness.x, thickness.y, length}, color,
                       Place{(from + to) * 0.5f, glm::degrees(glm::vec3(pitch, yaw, 0.0f))});
}

Bounds modelBounds(const GameObject& root) {
    bool any = false;
    Bounds box{root.transform().position(), root.transform().position()};
    for (const MeshRenderer* renderer : root.getComponentsInChildren<MeshRenderer>()) {
        if (!renderer->mesh() || renderer->mesh()->vertices.empty()) continue;
        const glm::mat4& toWorld = renderer->transform().localToWorldMatrix();
        for (const Vertex& v : renderer->mesh()->vertices) {
            const glm::vec3 p = glm::vec3(toWorld * glm::vec4(v.position, 1.0f));
            // The first vertex replaces the starting box, so root's own position doesn't stretch
            // it: a mesh spanning x 5 to 6 under a root at 0 gives 5 to 6.
            box.min = any ? glm::min(box.min, p) : p;
            box.max = any ? glm::max(box.max, p) : p;
            any = true;
        }
    }
    return box;
}

}  // namespace rg
