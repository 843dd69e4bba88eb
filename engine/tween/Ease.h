// Ease: the easing curves tweens shape their progress with.
#pragma once

#include <string_view>

namespace rg {

// Every curve maps 0 to 0 and 1 to 1 exactly; Back and Elastic overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,  // the default of every tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

// The eased progress for linear progress t; t outside 0..1 is clamped.
float evaluateEase(Ease ease, float t);

// The curve's name as written in code ("InOutSine"), for logs and the scene dump.
std::string_view easeName(Ease ease);

}  // namespace rg
