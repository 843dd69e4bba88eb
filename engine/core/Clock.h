// Clock: the wall clock and the local time-zone rules, behind an interface so tests set the date.
// Each engine reads its own; the calls without an engine are the current engine's.
#pragma once

#include <chrono>
#include <functional>

namespace rg {

class Engine;

class Clock {
  public:
    virtual ~Clock() = default;

    // The current instant.
    virtual std::chrono::system_clock::time_point utcNow() const = 0;
    // Local time minus UTC under the time-zone rules in force at that instant (summer time
    // included), e.g. +2 h for Berlin in July.
    virtual std::chrono::seconds utcOffsetAt(std::chrono::system_clock::time_point utc) const = 0;
    // The local wall-clock time, as a time point whose calendar fields read as local time.
    std::chrono::system_clock::time_point localNow() const;

    // The clock the engine's game reads. Starts as the system clock; tests install a FakeClock
    // and put back the previous one (passing nullptr restores the system clock).
    static Clock& of(Engine& engine);
    static void install(Engine& engine, Clock* clock);
    // The current engine's (Engine::current()).
    static Clock& current();
    static void setCurrent(Clock* clock);
};

// The machine's clock and its time zone (TZ is respected).
class SystemClock : public Clock {
  public:
    std::chrono::system_clock::time_point utcNow() const override;
    std::chrono::seconds utcOffsetAt(std::chrono::system_clock::time_point utc) const override;
};

// A clock that moves only when told: a settable now and a fixed or computed UTC offset.
class FakeClock : public Clock {
  public:
    using OffsetRule = std::function<std::chrono::seconds(std::chrono::system_clock::time_point)>;

    explicit FakeClock(std::chrono::system_clock::time_point now = {}) : now_(now) {}

    std::chrono::system_clock::time_point utcNow() const override { return now_; }
    std::chrono::seconds utcOffsetAt(std::chrono::system_clock::time_point utc) const override;

    void setNow(std::chrono::system_clock::time_point now) { now_ = now; }
    void advance(std::chrono::seconds by) { now_ += by; }
    void setOffset(std::chrono::seconds offset);  // the same offset at every instant
    void setOffsetRule(OffsetRule rule);          // an offset that depends on the instant

  private:
    std::chrono::system_clock::time_point now_;
    OffsetRule rule_;  // empty: UTC
};

// Installs a clock in an engine (the current one unless named) for one scope and restores the
// previous one, so a failing test cannot leave its fake behind. The engine must outlive it.
class ScopedClock {
  public:
    ScopedClock(Engine& engine, Clock& clock);
    explicit ScopedClock(Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

  private:
    Engine& engine_;
    Clock* previous_;
};

}  // namespace rg
