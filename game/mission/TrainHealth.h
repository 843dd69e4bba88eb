// TrainHealth: on the train's trigger volume; every dinosaur collider (tagged "Dino") that comes
// in is one contact of train damage. Two colliders of one dinosaur are two contacts.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace rg {

class TrainHealth : public Component {
  public:
    void onTriggerEnter(Collider& other) override;
    // `contacts=3`
    std::string describe() const override;

  private:
    int contacts_ = 0;
};

}  // namespace rg
