// TriggerThrower: one of a scenery slice's trigger volumes; tells the SceneryManager when the
// train leaves it. Its kind is its object's tag: "Enter", "Mid" or "Exit".
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace rg {

class TriggerThrower : public Component {
  public:
    // Only the train (a collider tagged "Train") counts; the slice reported is the topmost object
    // above this trigger.
    void onTriggerExit(Collider& other) override;
    // `type=Mid`
    std::string describe() const override;
};

}  // namespace rg
