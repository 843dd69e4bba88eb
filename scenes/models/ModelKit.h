// ModelKit: small helpers the model builders share — named part objects that carry a mesh.
#pragma once

#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"

namespace rg {

// A child object `name` under `parent` at a local position, showing `mesh` (when it has faces).
GameObject& addPart(GameObject& parent, std::string name, const MeshBuilder& mesh,
                    glm::vec3 localPosition = glm::vec3(0.0f), MaterialPtr material = nullptr);
// A child object that only groups others ("muzzle_brakes").
GameObject& addGroup(GameObject& parent, std::string name, glm::vec3 localPosition = glm::vec3(0.0f));

// A wedge along X: the side profile (z, y) pushed `width` across, centred on x = 0.
MeshBuilder& wedge(MeshBuilder& builder, std::span<const glm::vec2> profileZY, float width, glm::vec4 color,
                   glm::vec3 offset = glm::vec3(0.0f));

}  // namespace rg
