// Chase: the test bed's raptor heads for the lure over the navigation mesh at the chosen pace and
// snaps at it when it is within reach, setting its animator's flags the way a hunting dinosaur does.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class GameObject;

// Each pace is an agent speed and the animator flag its gait goes by.
struct Pace {
    const char* label;
    float speed;
    const char* flag;
};
inline constexpr std::array<Pace, 3> kPaces = {{{"Raptor: walking", 2.5f, "Walk"},
                                                {"Raptor: running", 6.0f, "Run"},
                                                {"Raptor: standing", 0.0f, "Idle"}}};

class Chase : public Component {
  public:
    explicit Chase(GameObject& target);
    void setPace(const Pace& pace);
    void update() override;

  private:
    static constexpr float kReach = 0.5f;  // beyond the stopping distance, where the jaws reach
    static constexpr float kLetGo = 2.0f;
    const Pace* pace_ = &kPaces[0];
    bool biting_ = false;
    Ref<GameObject> target_;
};

}  // namespace rg
