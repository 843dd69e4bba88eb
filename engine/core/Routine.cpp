/*
 * Moves coroutines between the Routine that created them, the scheduler and the waits they suspend
 * on. A Routine destroys the frame it still holds; once the handle is released, the scheduler owns
 * that frame. The free functions only fill in a RoutineWait: await_ready may skip the suspension,
 * otherwise await_suspend passes the wait to the current Scheduler, which decides when to resume.
 */
#include "engine/core/Routine.h"

#include <utility>

#include "engine/core/Scheduler.h"

namespace rg {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::SubRoutineAwaiter::await_suspend(Handle parent) {
    Scheduler& scheduler = Scheduler::current();
    RoutineState& state = *parent.promise().state;
    // Runs the child at once up to its first wait, under the parent's owner; passing the parent's
    // id makes stopping the parent stop the child too.
    RoutineHandle started = scheduler.start(*state.owner, child, state.id);
    child = nullptr;
    if (state.stopped) return true;  // stopped by the sub-routine: suspend so it can be discarded
    // Returning false resumes the parent here; finishIfDone left it alone because it was still
    // marked as running.
    if (!scheduler.isRunning(started)) return false;  // ended without waiting: carry on at once
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Routine;
    wait.routine = started.id;
    scheduler.suspend(state, std::move(wait));
    return true;
}

bool RoutineAwaiter::await_ready() const {
    switch (wait.kind) {
        case RoutineWait::Kind::Predicate:
            return wait.predicate();
        case RoutineWait::Kind::Routine:
            // An ended or unknown id counts as not running, so awaiting it does not suspend.
            return !Scheduler::current().isRunning(RoutineHandle{wait.routine});
        default:
            return false;
    }
}

void RoutineAwaiter::await_suspend(Routine::Handle h) {
    Scheduler::current().suspend(*h.promise().state, std::move(wait));
}

namespace {
RoutineAwaiter makeWait(RoutineWait::Kind kind, double duration = 0) {
    RoutineAwaiter a;
    a.wait.kind = kind;
    a.wait.until = duration;  // relative here; Scheduler::suspend makes it absolute
    return a;
}
}  // namespace

RoutineAwaiter nextFrame() {
    return makeWait(RoutineWait::Kind::Frame);
}
RoutineAwaiter seconds(float gameSeconds) {
    return makeWait(RoutineWait::Kind::GameTime, gameSeconds);
}
RoutineAwaiter realSeconds(float realSeconds) {
    return makeWait(RoutineWait::Kind::RealTime, realSeconds);
}

RoutineAwaiter until(std::function<bool()> predicate) {
    RoutineAwaiter a = makeWait(RoutineWait::Kind::Predicate);
    a.wait.predicate = std::move(predicate);
    return a;
}

RoutineAwaiter waitFor(RoutineHandle routine) {
    RoutineAwaiter a = makeWait(RoutineWait::Kind::Routine);
    a.wait.routine = routine.id;
    return a;
}

}  // namespace rg
