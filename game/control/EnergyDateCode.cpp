#include "game/control/EnergyDateCode.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace rg::energycode {

namespace {

// Time-zone rules are asked on the system clock's nanosecond time line, which spans only about
// 1678 to 2262; a moment outside it takes the rules at the nearest end, as no zone has rules for
// those years anyway.
std::chrono::system_clock::time_point onSystemTimeLine(TickTime moment) {
    using std::chrono::system_clock;
    const auto earliest = std::chrono::ceil<Ticks>(system_clock::time_point::min());
    const auto latest = std::chrono::floor<Ticks>(system_clock::time_point::max());
    return std::chrono::time_point_cast<system_clock::duration>(std::clamp(moment, earliest, latest));
}

}  // namespace

std::int64_t encode(TickTime localTime, std::chrono::seconds utcOffset) {
    std::int64_t ticks = localTime.time_since_epoch().count() + kUnixEpochTicks -
                         std::chrono::duration_cast<Ticks>(utcOffset).count();
    if (ticks < 0) ticks += kTicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalFlag);
}

TickTime decode(std::int64_t code) {
    auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(code) & kTicksMask);
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    return TickTime(Ticks(ticks - kUnixEpochTicks));
}

TickTime toLocalTime(TickTime utc, const Clock& clock) {
    return utc + clock.utcOffsetAt(onSystemTimeLine(utc));
}

std::int64_t encodeMoment(TickTime utc, const Clock& clock) {
    const TickTime local = toLocalTime(utc, clock);
    return encode(local, std::chrono::duration_cast<std::chrono::seconds>(local - utc));
}

TickTime utcNow(const Clock& clock) {
    return std::chrono::floor<Ticks>(clock.utcNow());
}

}  // namespace rg::energycode
