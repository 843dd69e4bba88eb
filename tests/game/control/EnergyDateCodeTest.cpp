// The energy date code against values worked out by hand from its layout, and its use of a clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/Clock.h"
#include "game/control/EnergyDateCode.h"

namespace rg {
namespace {

using namespace std::chrono_literals;
using energycode::Ticks;
using energycode::TickTime;

// A moment given as ticks since 0001-01-01T00:00:00, the code's own count.
TickTime fromYearOne(std::int64_t ticks) {
    return TickTime(Ticks(ticks - energycode::kUnixEpochTicks));
}

struct CodeCase {
    const char* what;
    std::int64_t localTicks;  // the local wall-clock time, in ticks since year 1
    std::chrono::seconds offset;
    std::int64_t code;      // worked out by hand, see each case
    std::int64_t utcTicks;  // what decoding gives back, in ticks since year 1
};

// Ticks per hour: 36'000'000'000. 2^62 = 4'611'686'018'427'387'904, 2^63 = 9'223'372'036'854'775'808.
// The code is the UTC ticks with bit 63 set, read as a signed number: ticks - 2^63.
const CodeCase kCodeCases[] = {
    // Year 1 at UTC: no ticks, only the flag: 0x8000000000000000.
    {"year one, UTC", 0, 0s, INT64_MIN, 0},
    // 1970-01-01T00:00Z is 719162 days * 864'000'000'000 = 621'355'968'000'000'000 ticks;
    // minus 2^63 gives -8'602'016'068'854'775'808.
    {"unix epoch, UTC", 621'355'968'000'000'000, 0s, -8'602'016'068'854'775'808, 621'355'968'000'000'000},
    // The same instant seen from UTC+2 at 02:00 local: the offset comes off, the code is equal.
    {"unix epoch, UTC+2", 621'355'968'000'000'000 + 2 * 36'000'000'000, 2h, -8'602'016'068'854'775'808,
     621'355'968'000'000'000},
    // 2024-03-01T12:00Z: day 738945 since year 1, 738945 * 864'000'000'000 + 12 h
    // = 638'448'912'000'000'000 ticks; minus 2^63 gives -8'584'923'124'854'775'808.
    {"a day in 2024, UTC", 638'448'912'000'000'000, 0s, -8'584'923'124'854'775'808, 638'448'912'000'000'000},
    // 07:00 local in UTC-5 is that same 12:00Z.
    {"a day in 2024, UTC-5", 638'448'912'000'000'000 - 5 * 36'000'000'000, -5h, -8'584'923'124'854'775'808,
     638'448'912'000'000'000},
    // Year 1 at 00:00 local in UTC+1 is one hour before year 1 in UTC: -36'000'000'000 ticks,
    // stored plus 2^62 = 4'611'685'982'427'387'904, minus 2^63 = -4'611'686'054'427'387'904.
    // That lies within a day of 2^62, so decoding takes 2^62 back out.
    {"before year one in UTC", 0, 1h, -4'611'686'054'427'387'904, -36'000'000'000},
};

TEST(EnergyDateCode, EncodesAndDecodesHandWorkedMoments) {
    for (const CodeCase& c : kCodeCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(energycode::encode(fromYearOne(c.localTicks), c.offset), c.code);
        EXPECT_EQ(energycode::decode(c.code), fromYearOne(c.utcTicks));
    }
}

TEST(EnergyDateCode, ALocalCodeIsNegativeDecimalText) {
    const std::int64_t code = energycode::encode(fromYearOne(638'448'912'000'000'000), 0s);
    EXPECT_EQ(std::to_string(code), "-8584923124854775808");
}

TEST(EnergyDateCode, BitSixtyTwoAndTheFlagAreNotPartOfTheMoment) {
    // Only bits 0..61 hold ticks: a code with bit 62 set too decodes to the same moment.
    const std::int64_t code = energycode::encode(fromYearOne(621'355'968'000'000'000), 0s);
    const auto withBit62 =
        static_cast<std::int64_t>(static_cast<std::uint64_t>(code) | (std::uint64_t{1} << 62));
    EXPECT_EQ(energycode::decode(withBit62), energycode::decode(code));
    // A code written without the local flag (plain UTC ticks) decodes the same as well.
    EXPECT_EQ(energycode::decode(621'355'968'000'000'000), fromYearOne(621'355'968'000'000'000));
}

TEST(EnergyDateCode, TheClockGivesTheOffsetOfTheMomentItself) {
    // Summer time from the 2024-03-01 noon on: +2 h after, +1 h before.
    const auto change = std::chrono::system_clock::time_point(std::chrono::seconds(1'709'294'400));
    FakeClock clock(change);
    clock.setOffsetRule([change](auto utc) { return utc >= change ? std::chrono::seconds(2h) : 1h; });

    const TickTime noon = fromYearOne(638'448'912'000'000'000);
    EXPECT_EQ(energycode::toLocalTime(noon, clock), noon + 2h);
    EXPECT_EQ(energycode::toLocalTime(noon - 1s, clock), noon - 1s + 1h);
    // Whatever the offset, the code of a moment holds its UTC ticks.
    EXPECT_EQ(energycode::encodeMoment(noon, clock), -8'584'923'124'854'775'808);
    EXPECT_EQ(energycode::decode(energycode::encodeMoment(noon - 1s, clock)), noon - 1s);
    EXPECT_EQ(energycode::utcNow(clock), noon);
}

TEST(EnergyDateCode, MomentsOutsideTheSystemClockRangeStillConvert) {
    // Year 1 lies far before what the system clock's nanoseconds can hold; the clock is asked
    // about the nearest instant it can represent instead of overflowing.
    FakeClock clock;
    clock.setOffset(3h);
    const TickTime yearOne = energycode::decode(INT64_MIN);
    EXPECT_EQ(energycode::toLocalTime(yearOne, clock), yearOne + 3h);
    EXPECT_EQ(energycode::decode(energycode::encodeMoment(yearOne, clock)), yearOne);
}

}  // namespace
}  // namespace rg
