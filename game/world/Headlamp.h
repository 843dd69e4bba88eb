// Headlamp: the locomotive's lamp. Lit (at night) its face glows bright and a cone of light
// reaches down the line ahead with a pool where it meets the ground; unlit it keeps the faint
// glow the model gives it by day.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace rg {

class GameObject;
class MeshRenderer;

class Headlamp : public Component {
  public:
    static constexpr float kBeamLength = 34.0f;

    // Builds the beam ("Beam/Cone", "Beam/Pool") under the lamp's face, hidden until lit.
    void awake() override;

    bool lit() const { return lit_; }
    void setLit(bool lit);

    // `lit=true`
    std::string describe() const override;

  private:
    void show();

    bool lit_ = false;
    bool built_ = false;
    MaterialPtr dayFace_;
    MaterialPtr litFace_;
    Ref<MeshRenderer> face_;
    Ref<GameObject> beam_;
};

}  // namespace rg
