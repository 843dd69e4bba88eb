// TweenRunner: the Tweens system — advances one engine's tweens in the Tweens frame phase.
//
// Each engine gets its own runner, kept in the engine's context (EngineContext.h) from the first
// time a tween is started there, so tweens survive scene loads and go away with their engine.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace rg {

namespace detail {
class TweenState;
}

class TweenRunner final {
  public:
    explicit TweenRunner(Engine& engine);  // joins the engine's frame as its Tweens system
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // --- Finding the runner
    static TweenRunner& of(Engine& engine);  // made on first use
    static TweenRunner* existing(Engine& engine);

    // --- Tweens
    void add(std::shared_ptr<detail::TweenState> tween);
    // Kills every tween tied to the target (or all of them when target is null); returns how many.
    int kill(const Object* target, bool complete);
    std::size_t activeCount() const;  // tweens started and neither finished nor killed

    // Advances every playing tween by the frame's game or real seconds (the Tweens system calls it).
    void tick(float gameSeconds, float realSeconds);

  private:
    std::vector<std::shared_ptr<detail::TweenState>> tweens_;
};

}  // namespace rg
