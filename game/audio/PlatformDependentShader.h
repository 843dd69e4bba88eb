// PlatformDependentShader: when its object is created, switches a material to another shader.
// The material is shared (loaded through Resources), so every renderer that draws with it changes.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace rg {

struct Material;

// How the renderer shades a material's surfaces.
enum class MaterialShader {
    Lit,    // by the suns and the ambient light
    Unlit,  // as coloured, glowing in the dark (screens, lamps)
};

class PlatformDependentShader : public Component {
  public:
    // --- Set in the scene
    std::shared_ptr<Material> material;  // nothing happens without one
    MaterialShader newerShader = MaterialShader::Lit;

    void awake() override;
    // `material="Materials/tv-screen" shader=unlit`
    std::string describe() const override;
};

}  // namespace rg
