// MainMenuReadout: the main menu window's lines — the equipped rifle and vehicle by their
// display names and the next mission by its name — rewritten only when what they name changes.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class Text;

class MainMenuReadout : public Component {
  public:
    Ref<Text> rifle, vehicle, mission;  // set in the scene

    void update() override;

  private:
    // The keys the lines were last written for.
    std::string rifleKey_, vehicleKey_, missionKey_;
    bool written_ = false;
};

}  // namespace rg
