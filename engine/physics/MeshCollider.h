// MeshCollider: the triangles of a model's mesh as a surface (ground, rocks), scaled with the object.
//
// The surface has no inside: a trigger meets it only where the trigger's shape crosses a triangle,
// and two mesh colliders never meet each other (use a box or a capsule for anything that moves
// into a mesh trigger). Colliders showing the same mesh share one Bullet triangle tree, built the
// first time and kept while the mesh lives, so a collider enabled again costs no rebuild.
#pragma once

#include "engine/core/Mesh.h"
#include "engine/physics/Collider.h"

namespace rg {

class MeshCollider : public Collider {
  public:
    MeshCollider() = default;
    explicit MeshCollider(MeshPtr mesh) : mesh_(std::move(mesh)) {}

    // The shape; a collider without a mesh (or with an empty one) meets nothing.
    const MeshPtr& mesh() const { return mesh_; }
    void setMesh(MeshPtr mesh);

    void appendTriangles(std::vector<glm::vec3>& corners) const override;

  protected:
    std::unique_ptr<btCollisionShape> makeShape(glm::vec3 worldScale,
                                                std::shared_ptr<const void>& keepAlive) const override;
    std::string describeShape() const override;

  private:
    MeshPtr mesh_;
};

}  // namespace rg
