// EscortCar: the player's own vehicle in a driving mission, keeping pace with the train on the
// ground beside the line — its wheels turning at the streaming speed, its body riding the land's
// rises and falls, drifting a little in and out as a driver would.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class EscortCar : public Component {
  public:
    static constexpr float kWheelRadius = 0.36f;

    // It rides at `x` to the side of the line, `z` along it.
    EscortCar(float x, float z) : x_(x), z_(z) {}

    void awake() override;
    void update() override;
    // `x=-6.4 wheels=4`
    std::string describe() const override;

  private:
    float x_, z_;
    float clock_ = 0.0f;
    float spin_ = 0.0f;  // degrees the wheels have turned
    std::array<Ref<Transform>, 4> wheels_;
};

}  // namespace rg
