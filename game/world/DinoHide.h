// DinoHide: keeps a dinosaur's hide in one material. The enemy skinner dresses only the hide
// "Object06" (the body); the head, jaw, tail and legs are parts of their own so they can move,
// and this passes the body's material on to them, so a skin covers the whole animal.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace rg {

class MeshRenderer;

class DinoHide : public Component {
  public:
    // Gathers every mesh of the model below this object other than "Object06"'s own: the parts
    // it was built with. Without an "Object06" it does nothing.
    void awake() override;
    // Passes "Object06"'s material on whenever it has changed (a skin, a hit flash).
    void lateUpdate() override;
    std::string describe() const override;

  private:
    Ref<MeshRenderer> hide_;
    std::vector<Ref<MeshRenderer>> limbs_;
    MaterialPtr worn_;
};

}  // namespace rg
