#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/tween/TweenState.h"

namespace rg {
namespace {

// Whether the runner still drives the tween: a sequence takes over the tweens put into it.
bool isAlive(const detail::TweenState& tween) {
    return !tween.finished && !tween.inSequence;
}

}  // namespace

TweenRunner* TweenRunner::existing(Engine& engine) {
    return engine.findContext<TweenRunner>();
}

TweenRunner& TweenRunner::of(Engine& engine) {
    return engine.context<TweenRunner>();
}

TweenRunner::TweenRunner(Engine& engine) {
    engine.addSystem(FrameSystem::Tweens,
                     [this, &engine] { tick(engine.time().deltaTime, engine.time().unscaledDeltaTime); });
}

void TweenRunner::add(std::shared_ptr<detail::TweenState> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenRunner::tick(float gameSeconds, float realSeconds) {
    // Tweens started by a callback during this tick wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Holds its own reference, because a callback may add a tween and make the vector
        // reallocate. Indexing is used instead of iterators for the same reason.
        const std::shared_ptr<detail::TweenState> tween = tweens_[i];
        // Checked at each turn, since a callback earlier in this tick may have killed this tween
        // or put it into a sequence.
        if (!isAlive(*tween)) continue;
        if (tween->targetLost()) tween->finished = true;
        if (tween->finished || tween->paused) continue;
        // Elapsed time includes the delay, and step() receives the total rather than the frame's
        // share.
        tween->elapsed += tween->unscaled ? realSeconds : gameSeconds;
        tween->step(tween->elapsed);
        if (tween->reachedEnd()) tween->finish();
    }
    std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenState>& tween) { return !isAlive(*tween); });
}

// A null target matches every live tween. Those whose own target is lost are retired without a
// completion call and left out of the returned count.
int TweenRunner::kill(const Object* target, bool complete) {
    int killed = 0;
    // Completion calls may start or kill other tweens, so work on a copy.
    const auto snapshot = tweens_;
    for (const std::shared_ptr<detail::TweenState>& tween : snapshot) {
        if (!isAlive(*tween)) continue;
        if (tween->targetLost()) {
            tween->finished = true;
            continue;
        }
        // A tween never tied to an object is skipped when a particular target is asked for.
        if (target && (!tween->hasTarget || tween->target.get() != target)) continue;
        if (complete) {
            tween->complete();
        } else {
            tween->finished = true;
        }
        ++killed;
    }
    return killed;
}

// Counts live tweens instead of using the list's size, because finished ones stay in it until the
// next tick prunes them.
std::size_t TweenRunner::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return isAlive(*tween); }));
}

}  // namespace rg
