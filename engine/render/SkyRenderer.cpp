/*
 * Formats the triangle count and material name as text, reading 0 or blank when null.
 */
#include "engine/render/SkyRenderer.h"

#include <fmt/format.h>

namespace rg {

std::string SkyRenderer::describe() const {
    return fmt::format("sky triangles={} material=\"{}\"", mesh_ ? mesh_->triangleCount() : 0,
                       material_ ? material_->name : std::string());
}

}  // namespace rg
