// SceneryGrid: culls a piece of scenery — a slice of valley with its trees and rocks — cell by
// cell rather than renderer by renderer. The mesh renderers below the object are binned in the
// object's own space into square cells across X and Z; each frame the whole piece is tested
// against the view, then each cell, and only the renderers of cells in view are looked at. A
// slice far behind the train costs one test however many trees stand on it.
//
// The piece may move, turn and scale as a whole (slices stream past the train); its parts are
// taken to keep their places on it, as scenery does. A renderer enabled, disabled or given a new
// mesh below the grid makes it bin again before the next frame it draws; a part that wanders off
// on its own is still drawn where it is, but culled with the cell it was binned in.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshDetail.h"
#include "engine/render/SceneView.h"

namespace rg {

class Frustum;
class MeshRenderer;

class SceneryGrid : public Component {
  public:
    using ListedAs = SceneryGrid;  // enabled grids: engine.registry<SceneryGrid>()

    // --- Cells: square, `size` units along X and Z of the object's space (at least 1).
    float cellSize() const { return cellSize_; }
    void setCellSize(float size);

    // --- Drawing (the scene collector calls these)
    // Adds the enabled renderers of the cells `frustum` may see, each in the detail `lens` sees it
    // in (MeshDetail), binning first when stale.
    void collect(const Frustum& frustum, const DetailLens& lens, std::vector<DrawItem>& items);
    // Bins again before the next collect (renderers below call it as they change).
    void markStale() { stale_ = true; }

    // --- What the last binning found
    std::size_t cellCount() const { return cells_.size(); }
    std::size_t partCount() const;

    void onEnable() override { markStale(); }
    // `cells=4 parts=90`
    std::string describe() const override;

  private:
    struct Cell {
        Bounds bounds;  // in the grid object's space, around every part binned here
        std::vector<Ref<MeshRenderer>> parts;
    };
    void bin();

    float cellSize_ = 30.0f;
    bool stale_ = true;
    Bounds bounds_;  // around every cell
    std::vector<Cell> cells_;
};

}  // namespace rg
