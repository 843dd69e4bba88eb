/*
 * Edits the timeline kept in SequenceState. The changes go through editable(), which turns them
 * into no-ops for an empty handle or a started sequence, and the append forms are inserts at the
 * current length.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/SequenceState.h"

namespace rg {
namespace {

// The cast needs the handle to hold a SequenceState. Null comes back silently for an empty handle,
// but with a warning for a locked one.
detail::SequenceState* editable(const std::shared_ptr<detail::TweenState>& state) {
    auto* sequence = static_cast<detail::SequenceState*>(state.get());
    if (sequence && sequence->locked()) {
        log::warn("Tween sequence: entries added after it started are ignored");
        return nullptr;
    }
    return sequence;
}

}  // namespace

Sequence& Sequence::append(Tween tween) {
    return insert(timelineLength(), std::move(tween));
}

Sequence& Sequence::insert(float atTime, Tween tween) {
    // A negative time becomes 0. Tween's protected state_ is reachable here through its friend
    // declaration.
    if (auto* sequence = editable(state_)) sequence->addTween(std::max(atTime, 0.f), std::move(tween.state_));
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    // Adds no entry, only length, so the next append() starts after the gap.
    if (auto* sequence = editable(state_)) sequence->extendTo(sequence->length() + std::max(seconds, 0.f));
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    if (auto* sequence = editable(state_)) sequence->shift(std::max(seconds, 0.f));
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    return insertCallback(timelineLength(), std::move(fn));
}

Sequence& Sequence::insertCallback(float atTime, std::function<void()> fn) {
    if (auto* sequence = editable(state_)) sequence->addCallback(std::max(atTime, 0.f), std::move(fn));
    return *this;
}

float Sequence::timelineLength() const {
    return state_ ? static_cast<const detail::SequenceState*>(state_.get())->length() : 0.f;
}

}  // namespace rg
