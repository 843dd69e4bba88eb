// Sequence: tweens and calls laid out on one timeline, played as a single tween.
//
//   tween::sequence().append(tween::color(image, gold, 0.25f)).append(tween::color(image, white, 0.25f))
//       .insert(0.f, tween::punchScale(transform, {0.2f, 0.2f, 0.2f}, 0.5f));
//
// A tween put into a sequence is driven by it from then on (its own delay and finite loops
// included; an endless tween plays one pass there). Where two entries move the same value at
// the same time, the one added later wins. Fill a sequence before its first frame: entries
// added after it started are ignored (and logged). Loops and easing of the sequence apply to
// its whole timeline; its default ease is Linear.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace rg {

class Sequence : public Tween {
  public:
    Sequence() = default;  // empty handle; make one with tween::sequence()
    explicit Sequence(std::shared_ptr<detail::TweenState> state) : Tween(std::move(state)) {}

    // --- Laying out (each returns this sequence)
    Sequence& append(Tween tween);                // starts where the timeline ends now
    Sequence& insert(float atTime, Tween tween);  // starts at a time, overlapping what is there
    Sequence& appendInterval(float seconds);      // a pause at the end
    Sequence& prependInterval(float seconds);     // a pause at the start: everything moves later
    Sequence& appendCallback(std::function<void()> fn);
    Sequence& insertCallback(float atTime, std::function<void()> fn);

    float timelineLength() const;  // seconds from start to the end of the last entry
};

}  // namespace rg
