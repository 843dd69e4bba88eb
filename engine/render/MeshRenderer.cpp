/*
 * Picks the mesh to show by distance and keeps scenery grids informed: enabling or disabling the
 * renderer, or changing its mesh, marks the grids above it stale.
 */
#include "engine/render/MeshRenderer.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/SceneryGrid.h"

namespace rg {

void MeshRenderer::setMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    unsettleGrids();
}

void MeshRenderer::onEnable() {
    unsettleGrids();
}

void MeshRenderer::onDisable() {
    unsettleGrids();
}

const MeshPtr* MeshRenderer::meshSeenBy(const DetailLens& lens) const {
    if (!mesh_) return nullptr;
    // With no detail set the lens can't change the answer, so the distance is not worked out.
    if (detail_.drawDistance == MeshDetail::kEndless && !detail_.coarse) return &mesh_;
    return detail_.pick(mesh_, lens.distanceTo(transform().position()));
}

bool MeshRenderer::drawnByGrid() const {
    // grid_ only tells who binned this last; a grid since switched off or no longer above must not
    // claim it.
    const SceneryGrid* grid = grid_.get();
    return grid != nullptr && grid->enabled() && grid->gameObject().activeInHierarchy() &&
           transform().isChildOf(grid->transform());
}

void MeshRenderer::unsettleGrids() {
    // Starts at the object itself, so a grid beside the renderer is told too.
    for (GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
        if (SceneryGrid* grid = o->getComponent<SceneryGrid>()) grid->markStale();
    }
}

std::string MeshRenderer::describe() const {
    std::string text = fmt::format("triangles={} material=\"{}\"", mesh_ ? mesh_->triangleCount() : 0,
                                   material_ ? material_->name : std::string());
    if (detail_.coarse) text += fmt::format(" coarse={}@{:g}", detail_.coarse->triangleCount(), detail_.coarseFrom);
    if (detail_.drawDistance < MeshDetail::kEndless) text += fmt::format(" drawDistance={:g}", detail_.drawDistance);
    return text;
}

}  // namespace rg
