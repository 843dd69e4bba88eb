#include "scenes/models/ModelKit.h"

#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/render/MeshRenderer.h"

namespace rg {

GameObject& addGroup(GameObject& parent, std::string name, glm::vec3 localPosition) {
    GameObject& group = createGameObject(std::move(name), &parent.transform());
    group.transform().setLocalPosition(localPosition);
    return group;
}

GameObject& addPart(GameObject& parent, std::string name, const MeshBuilder& mesh, glm::vec3 localPosition,
                    MaterialPtr material) {
    GameObject& part = addGroup(parent, std::move(name), localPosition);
    if (mesh.triangleCount() > 0) part.addComponent<MeshRenderer>(mesh.share(), std::move(material));
    return part;
}

MeshBuilder& wedge(MeshBuilder& builder, std::span<const glm::vec2> profileZY, float width, glm::vec4 color,
                   glm::vec3 offset) {
    // The extrusion runs along local Z; turning it a quarter about Y lays it across X, and its
    // local X then points along world -Z, hence the flipped profile.
    std::vector<glm::vec2> outline;
    // A profile point at z = -0.52 becomes local x = 0.52, and the quarter turn carries it back to
    // z = -0.52. The negation also reverses the direction in which the outline winds.
    for (const glm::vec2 p : profileZY) outline.push_back({-p.x, p.y});
    return builder.extrusion(outline, width, color, Place{offset, {0.0f, 90.0f, 0.0f}});
}

}  // namespace rg
