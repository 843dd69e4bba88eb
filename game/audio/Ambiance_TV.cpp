/*
 * Keeps a ring of random draws and gives their mean to both the light and the screen's glow.
 */
#include "game/audio/Ambiance_TV.h"

#include <numeric>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace rg {

void Ambiance_TV::start() {
    values_.fill(0.0f);
    oldest_ = 0;
}

void Ambiance_TV::update() {
    // Replaces the oldest draw. Slots not yet drawn still count as 0, so five draws of 0.5 give
    // 2.5 / 20 = 0.125.
    values_[oldest_] = Random::stream("tv flicker").value();
    oldest_ = (oldest_ + 1) % kWindow;
    intensity_ = std::accumulate(values_.begin(), values_.end(), 0.0f) / static_cast<float>(kWindow);
    if (Light* l = light.get()) l->setIntensity(intensity_);
    if (screen) screen->emissive = screenGlow * intensity_;
}

std::string Ambiance_TV::describe() const {
    return fmt::format("intensity={:.2f}", intensity_);
}

}  // namespace rg
