// Scheduler: runs the routines and delayed calls of one engine (used by Component and Engine).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace rg {

class Component;

// One started routine. The scheduler owns it; the coroutine's promise points back at it.
struct RoutineState {
    std::uint64_t id = 0;
    Routine::Handle handle;
    Component* owner = nullptr;
    RoutineWait wait;
    std::uint64_t suspendedFrame = 0;  // frame of the last suspension; waits end in a later frame
    std::uint64_t parent = 0;          // routine that started this one as a sub-routine, or 0
    bool running = false;              // inside resume() right now (possibly further down the stack)
    bool stopped = false;              // to be discarded as soon as it is not running
};

class Scheduler {
  public:
    explicit Scheduler(const TimeState& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // --- Routines
    // Runs the routine up to its first wait; returns its handle (still valid if it already ended).
    RoutineHandle start(Component& owner, Routine::Handle routine, std::uint64_t parent = 0);
    void stop(RoutineHandle handle);  // also stops its sub-routines
    void stopAll(const Component& owner);
    bool isRunning(RoutineHandle handle) const;
    // Records what the routine now waits for (called by the awaitables).
    void suspend(RoutineState& state, RoutineWait wait);
    bool isWaitOver(const RoutineState& state) const;
    std::size_t routineCount() const;  // not yet ended

    // --- Delayed calls (game time)
    InvokeHandle invoke(Component& owner, std::function<void()> fn, float seconds);
    void cancel(InvokeHandle handle);
    void cancelAll(const Component& owner);

    // --- The frame's routines phase: resumes every routine whose wait is over, then due calls.
    void run();

    // The scheduler the awaitables talk to (the current engine's).
    static Scheduler& current();

  private:
    struct DelayedCall {
        std::uint64_t id;
        Component* owner;
        std::function<void()> fn;
        double due;              // game time
        std::uint64_t frame;     // frame it was made in; it runs in a later one
        bool cancelled = false;  // also set once it has run
    };

    RoutineState* find(std::uint64_t id) const;
    void resume(RoutineState& state);
    void finishIfDone(RoutineState& state);
    void discard();

    const TimeState& time_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::vector<DelayedCall> calls_;
    std::uint64_t lastId_ = 0;
    int running_ = 0;  // nesting depth of run(); discarding waits until it is 0
};

}  // namespace rg
