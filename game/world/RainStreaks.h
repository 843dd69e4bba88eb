// RainStreaks: light rain round the camera. A fixed set of thin, slanted streaks is built once
// into one mesh filling a box round the eye; two copies of it, one above the other, fall through
// the box and wrap round, following the camera wherever it goes. Nothing is made per frame.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace rg {

class RainStreaks : public Component {
  public:
    static constexpr int kStreaks = 220;
    static constexpr float kBoxWidth = 36.0f;   // across and along, centred on the eye
    static constexpr float kBoxHeight = 18.0f;  // one copy's height
    static constexpr float kFallSpeed = 17.0f;  // distance units a second

    RainStreaks(Ref<Transform> upper, Ref<Transform> lower) : upper_(upper), lower_(lower) {}

    void lateUpdate() override;
    std::string describe() const override;

  private:
    Ref<Transform> upper_, lower_;
    float fallen_ = 0.0f;  // 0..kBoxHeight
};

// The rain under the root "Rain".
RainStreaks& buildRain();

}  // namespace rg
