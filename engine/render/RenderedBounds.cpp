/*
 * Grows one box round the transformed corners of the mesh boxes below a root, starting from no box
 * so that the origin is not drawn in by accident.
 */
#include "engine/render/RenderedBounds.h"

#include <glm/glm.hpp>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace rg {

std::optional<Bounds> renderedBounds(const GameObject& root, const glm::mat4& worldToFrame) {
    std::optional<Bounds> box;
    auto add = [&box](glm::vec3 p) {
        if (!box) {
            box = Bounds{p, p};
            return;
        }
        box->min = glm::min(box->min, p);
        box->max = glm::max(box->max, p);
    };
    for (const MeshRenderer* renderer : root.getComponentsInChildren<MeshRenderer>()) {
        if (!renderer->mesh() || !renderer->enabled()) continue;
        const Bounds local = renderer->mesh()->bounds();
        const glm::mat4 model = worldToFrame * renderer->gameObject().transform().localToWorldMatrix();
        // The three low bits pick min or max per axis: corner 5 is binary 101, so max x, min y,
        // max z. A rotation can make any corner the outermost, so transforming just min and max
        // would give too small a box.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 p{(corner & 1) ? local.max.x : local.min.x,
                              (corner & 2) ? local.max.y : local.min.y,
                              (corner & 4) ? local.max.z : local.min.z};
            add(glm::vec3(model * glm::vec4(p, 1.0f)));
        }
    }
    return box;
}

}  // namespace rg
