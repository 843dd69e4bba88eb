#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rg::detail {

void TweenState::step(double time) {
    if (time >= delay) {
        if (!started_) {
            started_ = true;
            begin();
        }
        const double local = time - delay;
        int pass = 0;
        float fraction = 1.f;
        if (duration > 0.f) {
            const double passes = std::floor(local / duration);
            pass = static_cast<int>(std::min(passes, static_cast<double>(std::numeric_limits<int>::max())));
            fraction = static_cast<float>((local - passes * duration) / duration);
        }
        if (loops >= 0 && (duration <= 0.f || pass >= loops)) {
            pass = loops > 0 ? loops - 1 : 0;
            fraction = 1.f;
        }
        if (lastPass_ >= 0 && pass != lastPass_) {
            // Finish the pass that was left (at its end going forward, at its start going back), so
            // relative moves and sequence callbacks see every turning point.
            applyPass(lastPass_, pass > lastPass_ ? 1.f : 0.f);
            if (loopType == LoopType::Restart) restartPass();
        }
        lastPass_ = pass;
        applyPass(pass, fraction);
    } else if (started_) {
        // A yoyo sequence can take a child back before its delay: it rests at its start.
        applyPass(0, 0.f);
        lastPass_ = 0;
    }
    if (started_ && onUpdate) onUpdate();
}

void TweenState::applyPass(int pass, float fraction) {
    const bool forward = loopType == LoopType::Restart || pass % 2 == 0;
    apply(evaluateEase(ease, forward ? fraction : 1.f - fraction));
}

void TweenState::complete() {
    if (finished) return;
    if (loops < 0) loops = 1;  // an endless tween completes at the end of a forward pass
    elapsed = span();
    step(elapsed);
    finish();
}

void TweenState::finish() {
    if (finished) return;
    finished = true;
    if (onComplete) onComplete();
}

}  // namespace rg::detail
