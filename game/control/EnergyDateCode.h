// EnergyDateCode: the 64-bit code that stores the moment of the last pause in the saved game.
//
// The code keeps the format the save has always had, so old saves read the same:
//   bit 63      set: the moment was taken as a local time (always set by us, so the code reads
//               as a negative number);
//   bit 62      unused;
//   bits 0..61  the moment in UTC, in 100-ns ticks since 0001-01-01T00:00:00Z (proleptic
//               Gregorian). A local time near year 1 with a positive offset gives a negative UTC
//               tick count; it is stored plus 2^62 and taken back out when decoding.
// The code 0 means that no moment is stored.
//
// Moments are tick-precision time points on the system clock's epoch (1970), which reach from
// year 1 to year 9999 where the system clock's own nanoseconds would not.
#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace rg {

class Clock;

namespace energycode {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using TickTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks
inline constexpr std::int64_t kTicksCeiling = std::int64_t{1} << 62;
inline constexpr std::uint64_t kLocalFlag = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;  // bits 0..61

// --- The code itself (pure)
// The code of a local wall-clock time whose offset from UTC was `utcOffset` at that moment.
// Meant for moments of years 1 to 9999.
std::int64_t encode(TickTime localTime, std::chrono::seconds utcOffset);
// The UTC moment held in a code (0 decodes to year 1; callers treat 0 as "none" first).
TickTime decode(std::int64_t code);

// --- With a clock
// The wall-clock time of a UTC moment under the clock's time-zone rules at that moment.
TickTime toLocalTime(TickTime utc, const Clock& clock);
// The code of a UTC moment, taken as the local time the clock shows for it.
std::int64_t encodeMoment(TickTime utc, const Clock& clock);
// The clock's present instant in ticks.
TickTime utcNow(const Clock& clock);

}  // namespace energycode
}  // namespace rg
