/*
 * Tells scenery grids when a renderer's shape or enabled state changes, and works out whether a
 * grid or the renderer itself supplies it to the frame. Swapping the material marks no grid stale.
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

bool MeshRenderer::drawnByGrid() const {
    const SceneryGrid* grid = grid_.get();
    // The link alone proves little: since binning, the grid may have been switched off or this
    // object moved out from under it, and then the renderer has to be drawn on its own.
    return grid != nullptr && grid->enabled() && grid->gameObject().activeInHierarchy() &&
           transform().isChildOf(grid->transform());
}

void MeshRenderer::unsettleGrids() {
    for (GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
        if (SceneryGrid* grid = o->getComponent<SceneryGrid>()) grid->markStale();
    }
}

std::string MeshRenderer::describe() const {
    return fmt::format("triangles={} material=\"{}\"", mesh_ ? mesh_->triangleCount() : 0,
                       material_ ? material_->name : std::string());
}

}  // namespace rg
