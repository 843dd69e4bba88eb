/*
 * Drives routines and delayed calls from the game clock. start() runs a routine up to its first
 * wait, suspend() records that wait, and run() later tests it and resumes the routine;
 * finishIfDone() frees an ended frame and may carry on with the waiting parent. Routine and call
 * code can re-enter the scheduler, so entries are only marked as finished, and discard() erases
 * them once the outermost run() has ended its loops.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneDump.h"

namespace rg {

namespace {
// Waits compare clocks that are sums of float frame times; a hair of slack keeps "0.5 s" from
// slipping a frame because 30 sixtieths add up to 0.49999...
constexpr double kClockSlack = 1e-9;

std::string ownerText(const Component* owner) {
    return owner ? typeName(*owner) + " on '" + owner->gameObject().path() + "'" : std::string("?");
}

// Rethrowing is the only way to look inside an exception_ptr; it must not be null, which resume()
// checks first.
std::string exceptionText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

// A coroutine_handle does not free its frame, so routines still suspended are destroyed by hand.
Scheduler::~Scheduler() {
    for (auto& s : routines_) {
        if (s->handle) s->handle.destroy();
    }
}

Scheduler& Scheduler::current() {
    return Engine::current().scheduler();
}

RoutineHandle Scheduler::start(Component& owner, Routine::Handle routine, std::uint64_t parent) {
    if (!routine) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = ++lastId_;
    state->handle = routine;
    state->owner = &owner;
    state->parent = parent;
    state->suspendedFrame = time_.frameCount;
    // Must be set before resume(), because the first co_await reads the state through the promise.
    routine.promise().state = state.get();
    // The state lives on the heap, so this reference survives routines_ growing when the body
    // starts more routines.
    RoutineState& started = *state;
    routines_.push_back(std::move(state));
    resume(started);
    return RoutineHandle{started.id};
}

RoutineState* Scheduler::find(std::uint64_t id) const {
    // Ids only grow and routines are appended, so the list stays sorted by id.
    auto it =
        std::lower_bound(routines_.begin(), routines_.end(), id,
                         [](const std::unique_ptr<RoutineState>& s, std::uint64_t v) { return s->id < v; });
    return it != routines_.end() && (*it)->id == id ? it->get() : nullptr;
}

bool Scheduler::isRunning(RoutineHandle handle) const {
    const RoutineState* s = find(handle.id);
    // Ids start at 1, so an empty handle finds nothing and is not running.
    return s && s->handle && !s->stopped && !s->handle.done();
}

std::size_t Scheduler::routineCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [this](const auto& s) {
        return isRunning(RoutineHandle{s->id});
    }));
}

void Scheduler::stop(RoutineHandle handle) {
    RoutineState* s = find(handle.id);
    if (!s || s->stopped) return;
    // Marked before the frame is destroyed, so a repeated stop() from a destructor in that frame
    // returns early.
    s->stopped = true;
    for (auto& other : routines_) {
        if (other->parent == s->id) stop(RoutineHandle{other->id});
    }
    // A routine stopped from inside its own run is discarded once it suspends (see resume).
    if (!s->running && s->handle) {
        s->handle.destroy();
        s->handle = nullptr;
    }
}

void Scheduler::stopAll(const Component& owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->owner == &owner) stop(RoutineHandle{routines_[i]->id});
    }
}

void Scheduler::suspend(RoutineState& state, RoutineWait wait) {
    // Turns the relative duration into a due time: 0.5 awaited at game time 12 becomes 12.5.
    if (wait.kind == RoutineWait::Kind::GameTime) wait.until += time_.time;
    if (wait.kind == RoutineWait::Kind::RealTime) wait.until += time_.unscaledTime;
    state.wait = std::move(wait);
    state.suspendedFrame = time_.frameCount;
}

bool Scheduler::isWaitOver(const RoutineState& state) const {
    // A wait begun in frame 7 cannot end before frame 8, even with a duration of zero.
    if (time_.frameCount <= state.suspendedFrame) return false;
    const RoutineWait& w = state.wait;
    switch (w.kind) {
        case RoutineWait::Kind::Frame:
            return true;
        case RoutineWait::Kind::GameTime:
            return time_.time >= w.until - kClockSlack;
        case RoutineWait::Kind::RealTime:
            return time_.unscaledTime >= w.until - kClockSlack;
        case RoutineWait::Kind::Predicate:
            return w.predicate();
        case RoutineWait::Kind::Routine:
            return !isRunning(RoutineHandle{w.routine});
    }
    return true;
}

void Scheduler::resume(RoutineState& state) {
    // While this is set, stop() only marks the routine, since destroying a frame that is still
    // executing is undefined behaviour.
    state.running = true;
    state.handle.resume();
    state.running = false;
    // The promise keeps an exception that escaped the body; read it before finishIfDone() destroys
    // the frame.
    if (std::exception_ptr error = state.handle.promise().error) {
        log::error("routine of {} stopped by an exception: {}", ownerText(state.owner), exceptionText(error));
    }
    finishIfDone(state);
}

void Scheduler::finishIfDone(RoutineState& state) {
    if (!state.handle) return;
    if (!state.stopped && !state.handle.done()) return;
    state.handle.destroy();
    state.handle = nullptr;
    state.stopped = true;
    // A parent waiting on this sub-routine carries on in the same frame.
    RoutineState* parent = find(state.parent);
    // The parent is still running when the child ended inside SubRoutineAwaiter::await_suspend,
    // which then continues it itself. Resuming it here as well would enter a coroutine that is not
    // suspended.
    if (parent && parent->handle && !parent->stopped && !parent->running &&
        parent->wait.kind == RoutineWait::Kind::Routine && parent->wait.routine == state.id) {
        resume(*parent);
    }
}

void Scheduler::run() {
    ++running_;
    // Routines started during this pass have already run up to their first wait, so they are left
    // for a later frame.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState* s = routines_[i].get();
        if (!s->handle || s->stopped || s->running) continue;
        bool over = false;
        try {
            over = isWaitOver(*s);
        } catch (const std::exception& e) {
            log::error("wait condition of a routine of {} threw: {}", ownerText(s->owner), e.what());
            stop(RoutineHandle{s->id});
            continue;
        }
        if (over) resume(*s);
    }
    // Calls added by the calls below lie past this count and wait for a later run.
    const std::size_t callCount = calls_.size();
    for (std::size_t i = 0; i < callCount; ++i) {
        // A call made with zero seconds in frame 7 is skipped until frame 8.
        if (calls_[i].cancelled || time_.frameCount <= calls_[i].frame ||
            time_.time < calls_[i].due - kClockSlack)
            continue;
        // Marking the call and moving out its function first keeps a nested run() from repeating
        // it. The local copies also stay valid if fn() adds calls and calls_ reallocates.
        calls_[i].cancelled = true;
        std::function<void()> fn = std::move(calls_[i].fn);
        Component* owner = calls_[i].owner;
        try {
            fn();
        } catch (const std::exception& e) {
            log::error("delayed call of {} threw: {}", ownerText(owner), e.what());
        }
    }
    // Erasing in a nested run() would shift the indexes and free the states an outer loop still
    // uses.
    if (--running_ == 0) discard();
}

void Scheduler::discard() {
    // erase_if keeps the remaining order, which the binary search in find() relies on.
    std::erase_if(routines_,
                  [](const std::unique_ptr<RoutineState>& s) { return !s->handle && !s->running; });
    std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });
}

InvokeHandle Scheduler::invoke(Component& owner, std::function<void()> fn, float seconds) {
    // Calls and routines draw on one counter, so their ids never coincide.
    InvokeHandle h{++lastId_};
    calls_.push_back(DelayedCall{h.id, &owner, std::move(fn), time_.time + seconds, time_.frameCount});
    return h;
}

void Scheduler::cancel(InvokeHandle handle) {
    for (auto& c : calls_) {
        // Only marks the entry, so cancelling from inside a running call leaves the indexes in
        // run() intact.
        if (c.id == handle.id) c.cancelled = true;
    }
}

void Scheduler::cancelAll(const Component& owner) {
    for (auto& c : calls_) {
        if (c.owner == &owner) c.cancelled = true;
    }
}

}  // namespace rg
