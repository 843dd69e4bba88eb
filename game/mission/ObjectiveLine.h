// ObjectiveLine: the HUD's line that says what wins the mission and how far along it is
// (Objective.h), rewritten only when that changes. It stops when the mission ends.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/mission/Objective.h"

namespace rg {

class GameManager;
class Text;

class ObjectiveLine : public Component {
  public:
    // --- Set in the scene
    Ref<GameManager> game;
    Ref<Text> label;

    void lateUpdate() override;
    // `objective="Down the poachers 0/1"`
    std::string describe() const override;

  private:
    Objective shown_{ObjectiveKind::OutlastTheWaves, -1, -1, -1};  // none shown yet
};

}  // namespace rg
