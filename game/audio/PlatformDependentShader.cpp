/*
 * Chooses lit or unlit once, in awake(), by writing to the material; changing newerShader
 * afterwards has no effect until awake() runs again.
 */
#include "game/audio/PlatformDependentShader.h"

#include <fmt/format.h>

#include "engine/render/Material.h"

namespace rg {

void PlatformDependentShader::awake() {
    if (material) material->unlit = newerShader == MaterialShader::Unlit;
}

std::string PlatformDependentShader::describe() const {
    const bool unlit = material && material->unlit;
    return fmt::format("material=\"{}\" shader={}", material ? material->name : "", unlit ? "unlit" : "lit");
}

}  // namespace rg
