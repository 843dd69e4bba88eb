#include "engine/core/Clock.h"

#include <ctime>

namespace rg {
namespace {

SystemClock& systemClock() {
    static SystemClock clock;
    return clock;
}

Clock*& installed() {
    static Clock* clock = &systemClock();
    return clock;
}

}  // namespace

std::chrono::system_clock::time_point Clock::localNow() const {
    const auto now = utcNow();
    return now + utcOffsetAt(now);
}

Clock& Clock::current() {
    return *installed();
}

void Clock::setCurrent(Clock* clock) {
    installed() = clock ? clock : &systemClock();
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
    if (localtime_r(&t, &local) == nullptr) return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

std::chrono::seconds FakeClock::utcOffsetAt(std::chrono::system_clock::time_point utc) const {
    return rule_ ? rule_(utc) : std::chrono::seconds{0};
}

void FakeClock::setOffset(std::chrono::seconds offset) {
    rule_ = [offset](std::chrono::system_clock::time_point) { return offset; };
}

void FakeClock::setOffsetRule(OffsetRule rule) {
    rule_ = std::move(rule);
}

}  // namespace rg
