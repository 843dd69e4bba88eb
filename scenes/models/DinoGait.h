// DinoGait: makes a dinosaur model look alive — legs swing in turn, the tail sways and the head
// bobs, faster when running. It moves the model's "leg_left", "leg_right", "tail" and "head".
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace rg {

class DinoGait : public Component {
  public:
    // Strides per second; 0 stands still (the legs return to rest).
    float strideRate() const { return strideRate_; }
    void setStrideRate(float rate) { strideRate_ = rate; }
    // Largest leg swing either side of rest, degrees.
    float swingDegrees() const { return swing_; }
    void setSwingDegrees(float degrees) { swing_ = degrees; }

    void awake() override;
    void update() override;
    std::string describe() const override;

  private:
    float strideRate_ = 1.6f;
    float swing_ = 28.0f;
    float phase_ = 0.0f;  // radians
    Ref<GameObject> legLeft_, legRight_, tail_, head_;
};

}  // namespace rg
