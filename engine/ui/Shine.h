// Shine: a light band that sweeps across the Image or Text on the same object — after `delay`
// seconds, over `duration` seconds, and again after each further delay until stopped. Runs in
// real time so it keeps shining while the game is paused.
#pragma once

#include <glm/vec4.hpp>

#include <optional>

#include "engine/core/Component.h"

namespace rg {

class Shine : public Component {
  public:
    Shine() = default;
    Shine(float duration, float delay) : duration(duration), delay(delay) {}

    float duration = 1.0f;
    float delay = 2.0f;
    float width = 0.25f;  // share of the rect's width
    glm::vec4 color{1.0f, 1.0f, 1.0f, 0.5f};

    // Starts sweeping from the beginning (the engine calls it once when the shine first runs).
    void start() override;
    void stop() { playing_ = false; }
    bool playing() const { return playing_; }
    // The band's centre across the rect (0 left edge, 1 right edge) while it crosses; empty otherwise.
    std::optional<float> bandPosition() const;

    void update() override;

  private:
    bool playing_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace rg
