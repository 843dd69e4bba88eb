// StandTurntable: turns a showcase model slowly about its own up axis, as the stand in the main
// menu shows the equipped rifle or vehicle from every side.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace rg {

class StandTurntable : public Component {
  public:
    float degreesPerSecond = 6.0f;

    void update() override;
    std::string describe() const override;
};

}  // namespace rg
