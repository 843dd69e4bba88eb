/*
 * Accumulates unscaled time while playing and maps it onto a repeating cycle of delay, then sweep.
 */
#include "engine/ui/Shine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace rg {

void Shine::start() {
    playing_ = true;
    elapsed_ = 0.0f;
}

void Shine::update() {
    if (playing_) elapsed_ += Time::unscaledDeltaTime();
}

std::optional<float> Shine::bandPosition() const {
    if (!playing_ || duration <= 0.0f) return std::nullopt;
    const float cycle = std::max(delay, 0.0f) + duration;
    const float inCycle = std::fmod(elapsed_, cycle) - std::max(delay, 0.0f);
    if (inCycle < 0.0f) return std::nullopt;
    const float t = inCycle / duration;
    // Starts and ends half a width outside the rect. With the defaults, 2.5 seconds gives t 0.5
    // and position 0.5.
    return -width * 0.5f + t * (1.0f + width);
}

}  // namespace rg
