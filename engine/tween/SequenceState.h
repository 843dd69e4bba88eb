// SequenceState: the timeline behind a Sequence (internal to engine/tween).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace rg::detail {

class SequenceState final : public TweenState {
  public:
    SequenceState() { ease = Ease::Linear; }

    void addTween(float at, std::shared_ptr<TweenState> tween);
    void addCallback(float at, std::function<void()> fn);
    void extendTo(float length);
    void shift(float seconds);  // moves every entry later
    float length() const { return duration; }
    bool locked() const { return locked_; }

  protected:
    void begin() override { locked_ = true; }
    void apply(float progress) override;
    void restartPass() override { position_ = -1.f; }

  private:
    struct TweenEntry {
        float at;
        std::shared_ptr<TweenState> tween;
        bool reached = false;    // the playhead has been at or past its start
        bool completed = false;  // its onComplete has been called
    };
    struct CallbackEntry {
        float at;
        std::function<void()> fn;
    };

    std::vector<TweenEntry> tweens_;
    std::vector<CallbackEntry> callbacks_;
    float position_ = -1.f;  // where the playhead was last shown; before the start at first
    bool locked_ = false;
};

}  // namespace rg::detail
