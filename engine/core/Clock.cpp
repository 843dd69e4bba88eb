/*
 * Keeps one clock pointer per engine in the engine's context; lookups and swaps both go through
 * it. The pointer owns nothing, so an installed clock must stay alive until another takes its
 * place. Until one is installed, it points to a system clock that all engines share.
 */
#include "engine/core/Clock.h"

#include <ctime>

#include "engine/core/Engine.h"

namespace rg {
namespace {

SystemClock& systemClock() {
    static SystemClock clock;
    return clock;
}

struct InstalledClock {
    Clock* clock = &systemClock();
};

}  // namespace

std::chrono::system_clock::time_point Clock::localNow() const {
    // Read once, so the offset belongs to the very instant it is added to: 12:00 UTC at +2 h gives
    // 14:00.
    const auto now = utcNow();
    return now + utcOffsetAt(now);
}

Clock& Clock::of(Engine& engine) {
    return *engine.context<InstalledClock>().clock;
}

void Clock::install(Engine& engine, Clock* clock) {
    engine.context<InstalledClock>().clock = clock ? clock : &systemClock();
}

Clock& Clock::current() {
    return of(Engine::current());
}

void Clock::setCurrent(Clock* clock) {
    install(Engine::current(), clock);
}

// The old pointer is taken before the body installs the new one; nested scopes must therefore end
// in reverse order.
ScopedClock::ScopedClock(Engine& engine, Clock& clock) : engine_(engine), previous_(&Clock::of(engine)) {
    Clock::install(engine, &clock);
}

ScopedClock::ScopedClock(Clock& clock) : ScopedClock(Engine::current(), clock) {}

ScopedClock::~ScopedClock() {
    Clock::install(engine_, previous_);
}

std::chrono::system_clock::time_point SystemClock::utcNow() const {
    return std::chrono::system_clock::now();
}

std::chrono::seconds SystemClock::utcOffsetAt(std::chrono::system_clock::time_point utc) const {
    const std::time_t t = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    // localtime_r may keep the zone it first loaded; tzset picks up a changed TZ (it only re-reads
    // the zone files when TZ differs from last time).
    tzset();
    // An instant that cannot be converted counts as UTC.
    if (localtime_r(&t, &local) == nullptr) return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

std::chrono::seconds FakeClock::utcOffsetAt(std::chrono::system_clock::time_point utc) const {
    // Calling an empty std::function would throw, hence the test.
    return rule_ ? rule_(utc) : std::chrono::seconds{0};
}

void FakeClock::setOffset(std::chrono::seconds offset) {
    rule_ = [offset](std::chrono::system_clock::time_point) { return offset; };
}

void FakeClock::setOffsetRule(OffsetRule rule) {
    rule_ = std::move(rule);
}

}  // namespace rg
