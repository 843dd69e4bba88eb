// MeshRenderer: shows a mesh at its object's transform, tinted by a material.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshDetail.h"

namespace rg {

class SceneryGrid;

class MeshRenderer : public Component {
  public:
    using ListedAs = MeshRenderer;  // enabled renderers: engine.registry<MeshRenderer>()

    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr mesh, MaterialPtr material = nullptr)
        : mesh_(std::move(mesh)), material_(std::move(material)) {}

    // The shape; nothing is drawn without one.
    const MeshPtr& mesh() const { return mesh_; }
    void setMesh(MeshPtr mesh);
    // The surface; null shows the vertex colours as they are. Materials are shared: to change
    // one renderer's look, set a new material (Material::lerp makes blends) rather than edit it.
    const MaterialPtr& material() const { return material_; }
    void setMaterial(MaterialPtr material) { material_ = std::move(material); }

    // Whether it casts a shadow in the shadow map; on unless set off. Grounds and other flat
    // surfaces that only receive set it off. See-through meshes never cast.
    bool castsShadows() const { return castsShadows_; }
    void setCastsShadows(bool casts) { castsShadows_ = casts; }

    // How it is drawn with distance; by default in full at any distance.
    const MeshDetail& detail() const { return detail_; }
    void setDetail(MeshDetail detail) { detail_ = std::move(detail); }
    // The mesh the frame draws as `lens` sees this renderer's object: null for none.
    const MeshPtr* meshSeenBy(const DetailLens& lens) const;

    // Whether an enabled SceneryGrid above hands this renderer to the frame, which then takes it
    // from the grid's cells in view rather than on its own.
    bool drawnByGrid() const;

    void onEnable() override;
    void onDisable() override;
    std::string describe() const override;

  private:
    friend class SceneryGrid;
    // Tells the SceneryGrids above that their bins no longer hold.
    void unsettleGrids();

    Ref<SceneryGrid> grid_;  // the grid that binned it last; null when none has

    MeshPtr mesh_;
    MaterialPtr material_;
    MeshDetail detail_;
    bool castsShadows_ = true;
};

}  // namespace rg
