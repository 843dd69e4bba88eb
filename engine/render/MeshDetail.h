// MeshDetail: how a small prop (a grass tuft, a fern) is drawn with distance — a coarser mesh from
// some way off, and nothing at all beyond its draw distance, where it would be a pixel or two.
//
// Distances are the eye's as they would be through a 60° lens (DetailLens): a prop 80 away seen
// through a 10° scope looks as big as one 12 away does without it, and is drawn in full.
#pragma once

#include <limits>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Mesh.h"

namespace rg {

struct MeshDetail {
    static constexpr float kEndless = std::numeric_limits<float>::infinity();
    MeshPtr coarse;                  // drawn from coarseFrom on; null keeps the full mesh
    float coarseFrom = kEndless;
    float drawDistance = kEndless;  // nothing is drawn from here on

    // The mesh to draw for `full` at `distance`: `full`, the coarse one, or null for none.
    const MeshPtr* pick(const MeshPtr& full, float distance) const {
        if (distance >= drawDistance) return nullptr;
        return coarse && distance >= coarseFrom ? &coarse : &full;
    }
};

// The eye and its zoom, for measuring detail distances.
struct DetailLens {
    glm::vec3 eye{0.0f};
    float scale = 1.0f;  // eye distance times this is the distance through a 60° lens

    // From a view's projection: its vertical field of view against 60°; 1 for an orthographic one.
    static DetailLens of(glm::vec3 eye, const glm::mat4& projection);
    float distanceTo(glm::vec3 point) const;
};

}  // namespace rg
