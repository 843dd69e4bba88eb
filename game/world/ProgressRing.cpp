/*
 * Draws progress by swapping ready-made meshes: the constructor builds one for each count of
 * filled segments, and show() picks the one nearest the current fill. Before awake() has found or
 * added a renderer, setFillAmount() only stores the value, which awake() then shows.
 */
#include "game/world/ProgressRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/Palette.h"

namespace rg {

namespace {

// The point on a circle of `radius` at `turn` (0..1) clockwise from +Z, seen from above.
glm::vec3 around(float radius, float turn, float y) {
    const float a = 2.0f * std::numbers::pi_v<float> * turn;
    return {radius * std::sin(a), y, radius * std::cos(a)};
}

MeshPtr ringMesh(float outer, float inner, float height, int filled) {
    MeshBuilder b;
    for (int i = 0; i < ProgressRing::kSegments; ++i) {
        const glm::vec4 color = i < filled ? palette::tickGreen : palette::slate;
        const float t0 = static_cast<float>(i) / ProgressRing::kSegments;
        const float t1 = static_cast<float>(i + 1) / ProgressRing::kSegments;
        const glm::vec3 o0 = around(outer, t0, height), o1 = around(outer, t1, height);
        const glm::vec3 i0 = around(inner, t0, height), i1 = around(inner, t1, height);
        const glm::vec3 down{0.0f, -height, 0.0f};
        b.quad(i0, o0, o1, i1, color);                // top
        // The rims drop by the full height, down to y = 0; no underside is built.
        b.quad(o0, o0 + down, o1 + down, o1, color);  // outer rim
        b.quad(i1, i1 + down, i0 + down, i0, color);  // inner rim
    }
    return b.share();
}

}  // namespace

ProgressRing::ProgressRing(float outerRadius, float innerRadius, float height) {
    steps_.reserve(kSegments + 1);
    // The loop includes kSegments itself, so index equals filled count, from 0 (empty) to 36
    // (full).
    for (int filled = 0; filled <= kSegments; ++filled) {
        steps_.push_back(ringMesh(outerRadius, innerRadius, height, filled));
    }
}

void ProgressRing::setFillAmount(float amount) {
    fill_ = std::clamp(amount, 0.0f, 1.0f);
    show();
}

void ProgressRing::awake() {
    MeshRenderer* renderer = getComponent<MeshRenderer>();
    renderer_ = renderer != nullptr ? renderer : &gameObject().addComponent<MeshRenderer>();
    show();
}

void ProgressRing::show() {
    if (!renderer_) return;
    // A fill of 0.5 gives step 18, and 0.99 gives 35.64, rounded to 36, so the ring looks full
    // slightly before 1. The clamp in setFillAmount() keeps the index within steps_.
    const auto step = static_cast<std::size_t>(std::lround(fill_ * kSegments));
    // Most small changes of fill land on the same step and leave the renderer alone.
    if (renderer_->mesh() != steps_[step]) renderer_->setMesh(steps_[step]);
}

std::string ProgressRing::describe() const {
    return fmt::format("fill={:g}", fill_);
}

}  // namespace rg
