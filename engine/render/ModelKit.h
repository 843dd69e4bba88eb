// ModelKit: small helpers the model builders share — named part objects that carry a mesh.
#pragma once

#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"

namespace rg {

// --- Parts
// A child object `name` under `parent` at a local position, showing `mesh` (when it has faces).
// An equal mesh already shown in this engine is used instead (ModelCache::share), so every copy
// of a model, however it was built, draws from one GPU mesh in one batch.
GameObject& addPart(GameObject& parent, std::string name, const MeshBuilder& mesh,
                    glm::vec3 localPosition = glm::vec3(0.0f), MaterialPtr material = nullptr);
// The same with a mesh shared by other parts (four wheels, a forest of one pine, a ModelCache
// part built once per engine): one copy in memory.
GameObject& addPart(GameObject& parent, std::string name, MeshPtr mesh,
                    glm::vec3 localPosition = glm::vec3(0.0f), MaterialPtr material = nullptr);
// A child object that only groups others ("muzzle_brakes") or marks a point ("muzzle").
GameObject& addGroup(GameObject& parent, std::string name, glm::vec3 localPosition = glm::vec3(0.0f));

// --- Shapes
// A wedge along X: the side profile (z, y) pushed `width` across, centred on x = 0.
MeshBuilder& wedge(MeshBuilder& builder, std::span<const glm::vec2> profileZY, float width, glm::vec4 color,
                   glm::vec3 offset = glm::vec3(0.0f));
// A box whose long axis runs from `from` to `to`, `thickness` across (x) and deep (y) around it:
// struts, pillars, branches.
MeshBuilder& beam(MeshBuilder& builder, glm::vec3 from, glm::vec3 to, glm::vec2 thickness, glm::vec4 color);

// --- Measuring
// The world-space box around every active mesh in `root`'s hierarchy; a zero box at root's
// position when there is none.
Bounds modelBounds(const GameObject& root);

}  // namespace rg
