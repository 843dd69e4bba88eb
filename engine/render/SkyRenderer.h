// SkyRenderer: shows a mesh in the sky — the sun's disc, the moon, stars, clouds, far birds.
//
// Sky meshes are drawn right after the sky's gradient and before the scene, far ones first,
// around the eye: the object's world position is read as an offset from the camera, so the sky
// travels with it and never comes nearer. They write no depth, so the scene always covers them,
// and they take no fog, so distance never fades them into the horizon. Lit ones take the suns and
// the ambient like any mesh; an unlit material shows its colours as they are.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/render/Material.h"

namespace rg {

class SkyRenderer : public Component {
  public:
    using ListedAs = SkyRenderer;  // enabled ones: engine.registry<SkyRenderer>()

    SkyRenderer() = default;
    explicit SkyRenderer(MeshPtr mesh, MaterialPtr material = nullptr)
        : mesh_(std::move(mesh)), material_(std::move(material)) {}

    // The shape; nothing is drawn without one.
    const MeshPtr& mesh() const { return mesh_; }
    void setMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }
    // The surface; null shows the vertex colours lit. Shared, as MeshRenderer's are.
    const MaterialPtr& material() const { return material_; }
    void setMaterial(MaterialPtr material) { material_ = std::move(material); }

    std::string describe() const override;

  private:
    MeshPtr mesh_;
    MaterialPtr material_;
};

}  // namespace rg
