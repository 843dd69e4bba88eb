/*
 * Sorts the mesh renderers below an object into square cells and turns those in view into draw
 * items. Binning is lazy: a change only sets the stale flag, and the next collect rebuilds the
 * cells before testing them. Cell boxes are kept in the object's own space, so moving the whole
 * piece needs no new binning, only its current matrix at test time.
 */
#include "engine/render/SceneryGrid.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"

namespace rg {

namespace {

// Boxes the eight moved corners again, so a turned box comes out looser but still holds its
// contents. The bits of `corner` pick the sides: 5 is max x, min y, max z. Corner 0 seeds the
// result, whatever a default Bounds holds.
Bounds transformed(const Bounds& b, const glm::mat4& m) {
    Bounds out;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                          corner & 4 ? b.max.z : b.min.z};
        const glm::vec3 q = glm::vec3(m * glm::vec4(p, 1.0f));
        out.min = corner == 0 ? q : glm::min(out.min, q);
        out.max = corner == 0 ? q : glm::max(out.max, q);
    }
    return out;
}

Bounds merged(const Bounds& a, const Bounds& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace

void SceneryGrid::setCellSize(float size) {
    // The floor of 1 keeps the divisions in bin() away from zero: 0.25 becomes 1.
    cellSize_ = std::max(size, 1.0f);
    markStale();
}

std::size_t SceneryGrid::partCount() const {
    std::size_t parts = 0;
    for (const Cell& cell : cells_) parts += cell.parts.size();
    return parts;
}

void SceneryGrid::bin() {
    stale_ = false;
    cells_.clear();
    const glm::mat4 toGrid = glm::inverse(transform().localToWorldMatrix());
    std::map<std::pair<int, int>, std::size_t> byKey;
    for (MeshRenderer* renderer : gameObject().getComponentsInChildren<MeshRenderer>()) {
        if (!renderer->enabled() || !renderer->mesh() || renderer->mesh()->vertices.empty()) continue;
        const Bounds local =
            transformed(renderer->mesh()->bounds(), toGrid * renderer->transform().localToWorldMatrix());
        const glm::vec3 centre = local.centre();
        // floor, not a bare cast, which rounds towards zero: with cells of 30, x = -5 gives -1,
        // where a cast would put it in cell 0 alongside x = 5.
        const std::pair<int, int> key{static_cast<int>(std::floor(centre.x / cellSize_)),
                                      static_cast<int>(std::floor(centre.z / cellSize_))};
        // The map holds indices, as growing cells_ may move its elements.
        const auto [it, added] = byKey.emplace(key, cells_.size());
        if (added) cells_.push_back({local, {}});
        Cell& cell = cells_[it->second];
        cell.bounds = merged(cell.bounds, local);
        cell.parts.emplace_back(renderer);
        renderer->grid_ = this;
    }
    for (std::size_t i = 0; i < cells_.size(); ++i)
        bounds_ = i == 0 ? cells_[i].bounds : merged(bounds_, cells_[i].bounds);
}

void SceneryGrid::collect(const Frustum& frustum, const DetailLens& lens, std::vector<DrawItem>& items) {
    if (stale_) bin();
    const glm::mat4& toWorld = transform().localToWorldMatrix();
    // With no cells, bounds_ may be left from an earlier binning, so emptiness is tested first.
    if (cells_.empty() || !frustum.containsBounds(bounds_, toWorld)) return;
    for (const Cell& cell : cells_) {
        if (!frustum.containsBounds(cell.bounds, toWorld)) continue;
        for (const Ref<MeshRenderer>& part : cell.parts) {
            const MeshRenderer* renderer = part.get();
            if (renderer == nullptr) {
                // Only the flag changes here, so cells_ stays valid for the loops still running.
                markStale();  // destroyed: the next frame bins what is left
                continue;
            }
            if (!renderer->transform().isChildOf(transform())) {
                markStale();  // moved out from under the grid: drawn on its own from now on
                continue;
            }
            if (!renderer->enabled()) continue;
            const MeshPtr* mesh = renderer->meshSeenBy(lens);
            if (mesh == nullptr) continue;
            items.push_back({*mesh, renderer->material(), renderer->transform().localToWorldMatrix(),
                             renderer->castsShadows()});
        }
    }
}

std::string SceneryGrid::describe() const {
    return fmt::format("cells={} parts={}", cells_.size(), partCount());
}

}  // namespace rg
