// EnemySkinner: dresses an enemy model's hide ("Object06") in one of the mission's skins at random.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace rg {

class EnemySkinner : public Component {
  public:
    static constexpr const char* kHideName = "Object06";  // the direct child that wears the skin

    // Gives the hide's MeshRenderer a random skin from EnemyManager. Without a skin to give (no
    // manager, an empty skin list) or a hide to wear it, the model keeps the material it has.
    void start() override;
    // `skinned=true`
    std::string describe() const override;

  private:
    bool skinned_ = false;
};

}  // namespace rg
