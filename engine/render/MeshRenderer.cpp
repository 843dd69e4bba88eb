#include "engine/render/MeshRenderer.h"

#include <fmt/format.h>

namespace rg {

std::string MeshRenderer::describe() const {
    return fmt::format("triangles={} material=\"{}\"", mesh_ ? mesh_->triangleCount() : 0,
                       material_ ? material_->name : std::string());
}

}  // namespace rg
