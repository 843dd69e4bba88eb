/*
 * Checks the real clock against the machine's time and zone rules, and the fake clock against
 * times and offsets set by hand. Instants are built in UTC by one helper, so the expected values
 * don't depend on where the tests run. TZ belongs to the whole process, so a scope object changes
 * it for one case and then restores it. Swapping the current clock needs an engine made current
 * first.
 */
#include "engine/core/Clock.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace rg {
namespace {

using namespace std::chrono;

// Sets TZ for one test and puts the old value back.
class TimeZoneScope {
public:
    // The old value is copied before setenv, which may overwrite the text getenv points to. tzset
    // makes the C library read the new TZ.
    explicit TimeZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // A TZ that was unset is unset again, which brings back the system's default zone.
    ~TimeZoneScope() {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> previous_;
};

system_clock::time_point utc(int year, unsigned month, unsigned day, int hour) {
    return sys_days{std::chrono::year{year} / month / day} + hours{hour};
}

TEST(ClockTest, SystemClockFollowsTheZoneRulesAtEachInstant) {
    struct Case {
        const char* zone;
        system_clock::time_point instant;
        std::chrono::seconds offset;
    };
    // Berlin's summer time began at 01:00 UTC on 26 March 2023, so midnight still has one hour and
    // 01:00 already has two. Kolkata's 330 minutes are 5 h 30, an offset that whole hours could
    // not hold.
    const Case cases[] = {
        {"Europe/Berlin", utc(2023, 7, 15, 12), hours{2}},    // summer time
        {"Europe/Berlin", utc(2023, 1, 15, 12), hours{1}},    // winter time
        {"Europe/Berlin", utc(2023, 3, 26, 0), hours{1}},     // an hour before the switch
        {"Europe/Berlin", utc(2023, 3, 26, 1), hours{2}},     // the switch itself
        {"America/New_York", utc(2023, 7, 15, 12), hours{-4}},
        {"Asia/Kolkata", utc(2023, 1, 15, 12), minutes{330}},
        {"UTC", utc(2023, 7, 15, 12), std::chrono::seconds{0}},
    };
    // One clock serves all the cases, so a zone remembered from the first case would fail the
    // later ones.
    SystemClock clock;
    for (const Case& c : cases) {
        TimeZoneScope zone(c.zone);
        EXPECT_EQ(clock.utcOffsetAt(c.instant), c.offset) << c.zone;
    }
}

TEST(ClockTest, SystemClockNowIsTheMachineClock) {
    SystemClock clock;
    const auto before = system_clock::now();
    const auto now = clock.utcNow();
    EXPECT_GE(now, before);
    EXPECT_LE(now, system_clock::now());
}

TEST(ClockTest, LocalNowAddsTheOffsetInForceNow) {
    FakeClock clock(utc(2023, 7, 15, 12));
    clock.setOffsetRule([](system_clock::time_point t) { return t < utc(2023, 10, 29, 1) ? hours{2} : hours{1}; });
    EXPECT_EQ(clock.localNow(), utc(2023, 7, 15, 14));
    clock.setNow(utc(2023, 10, 29, 0));
    // Midnight plus two hours passes the rule's change at 01:00 UTC, so the offset is now one hour
    // and local time 03:00; the old offset would give 04:00.
    clock.advance(hours{2});
    EXPECT_EQ(clock.utcNow(), utc(2023, 10, 29, 2));
    EXPECT_EQ(clock.localNow(), utc(2023, 10, 29, 3));
}

TEST(ClockTest, FakeClockStartsAtUtcAndTakesAFixedOffset) {
    FakeClock clock(utc(2024, 2, 29, 23));
    EXPECT_EQ(clock.utcOffsetAt(clock.utcNow()), std::chrono::seconds{0});
    clock.setOffset(hours{-5});
    EXPECT_EQ(clock.localNow(), utc(2024, 2, 29, 18));
}

TEST(ClockTest, CurrentClockCanBeSwappedAndRestored) {
    Engine engine;
    Engine::CurrentScope current(engine);
    Clock& system = Clock::current();
    FakeClock fake(utc(2020, 1, 1, 0));
    {
        ScopedClock scope(fake);
        EXPECT_EQ(&Clock::current(), &fake);
        EXPECT_EQ(Clock::current().utcNow(), utc(2020, 1, 1, 0));
    }
    EXPECT_EQ(&Clock::current(), &system);
    Clock::setCurrent(&fake);
    Clock::setCurrent(nullptr);
    EXPECT_EQ(&Clock::current(), &system);
}

}  // namespace
}  // namespace rg
