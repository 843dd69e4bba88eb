// Routines: C++20 coroutines that a component runs across frames (waits in game or real time).
//
//   Routine blink(Image& img) {
//       while (true) { img.setAlpha(0); co_await seconds(0.5f); img.setAlpha(1); co_await nextFrame(); }
//   }
//   startRoutine(blink(image));
//
// A started routine runs at once up to its first co_await, then is resumed by the engine in the
// routines phase of the frame loop (after update, before lateUpdate). Every wait lasts at least
// until the next frame, except until(pred) whose predicate already holds. A routine belongs to the
// component that started it and stops when that component is destroyed or its object deactivated.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace rg {

struct RoutineState;

// Names one started routine; stays valid (and harmless) after the routine ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Names one delayed call made with Component::invoke.
struct InvokeHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(InvokeHandle, InvokeHandle) = default;
};

// The return type of every routine. A Routine does nothing until it is started (or awaited by a
// running routine, which runs it as a sub-routine and continues when it ends).
class Routine {
  public:
    struct promise_type {
        RoutineState* state = nullptr;  // set by the scheduler when the routine is started
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over (to the scheduler); the Routine is empty afterwards.
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

    // co_await a Routine inside a routine: runs it as a sub-routine of the same component.
    struct SubRoutineAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    SubRoutineAwaiter operator co_await() && { return {release()}; }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// What a suspended routine waits for; the scheduler tests it once per frame.
struct RoutineWait {
    enum class Kind { Frame, GameTime, RealTime, Predicate, Routine };
    Kind kind = Kind::Frame;
    double until = 0;                 // GameTime / RealTime: resume when that clock reaches it
    std::function<bool()> predicate;  // Predicate: resume once it returns true
    std::uint64_t routine = 0;        // Routine: resume once that routine has ended
};

// The awaitables. Only valid inside a routine started on a component.
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const;
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

RoutineAwaiter nextFrame();                             // resume in the next frame
RoutineAwaiter seconds(float gameSeconds);              // scaled game time (obeys the time scale)
RoutineAwaiter realSeconds(float realSeconds);          // unscaled time (ignores the time scale)
RoutineAwaiter until(std::function<bool()> predicate);  // checked now, then once per frame
RoutineAwaiter waitFor(RoutineHandle routine);          // until that routine ends (also co_await handle)

inline RoutineAwaiter operator co_await(RoutineHandle routine) {
    return waitFor(routine);
}

}  // namespace rg
