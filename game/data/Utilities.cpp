/*
 * Converts between short texts and typed values without keeping state between calls. Level keys
 * are split at their dashes and rebuilt from their parts, while upgrade codes go straight to the
 * UpgradeType lookups. For times, FloatToTime finds the row of the requested format, expandPattern
 * walks its pattern, timePartValue computes each number and paddedWhole writes it.
 */
#include "game/data/Utilities.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "game/data/TextNumber.h"

namespace rg {

std::optional<LevelName> Utilities::getMeLevelStruct(std::string_view levelKey) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto dash = levelKey.find('-', start);
        // For the last part dash is npos, and npos - start exceeds what remains, so substr simply
        // runs to the end of the key.
        parts.push_back(levelKey.substr(start, dash - start));
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    // Each dash separates, so a type containing one gives too many parts, and "-1-standard-3" has
    // four because its sign counts as a dash.
    if (parts.size() != 3) return std::nullopt;
    const auto region = parseTextInt32(parts[0]);
    const auto number = parseTextInt32(parts[2]);
    if (!region || !number) return std::nullopt;
    // The key is kept as it was written: "01-standard-3" gives region 1, yet levelName still says
    // "01".
    return LevelName{std::string(levelKey), std::string(parts[1]), *region, *number};
}

std::string Utilities::getLevelNameForStruct(LevelName lvlNameStruct) {
    // The record was passed by value, so this assignment does not touch the caller's levelName.
    lvlNameStruct.levelName = std::to_string(lvlNameStruct.regionNumber) + "-" + lvlNameStruct.levelType +
                              "-" + std::to_string(lvlNameStruct.levelNumber);
    return lvlNameStruct.levelName;
}

Utilities::UpgradeType Utilities::getTypeOfUpgradeEnum(std::string_view upgradeKey) {
    // A caller cannot tell "bu" from an unknown code by this result; upgradeTypeForCode keeps the
    // two apart.
    return upgradeTypeForCode(upgradeKey).value_or(UpgradeType::Muzzle);
}

std::optional<std::string_view> Utilities::getUniqueIdForUpgradeType(UpgradeType upgrade) {
    return upgradeCode(upgrade);
}

namespace {

// The parts of a time that a format can show.
enum class TimePart { Minutes, Seconds, Tenths, Hundredths, Thousandths };

// A pattern is written as in the table of formats: "{i:p}" is argument i as a whole number with at
// least as many digits as p has '0's; everything else is copied.
struct TimeFormat {
    std::string_view format;
    std::string_view pattern;
    // Indexed by the number in the placeholder. Patterns with two placeholders repeat their last
    // part to fill the array, and that third entry is not read.
    std::array<TimePart, 3> arguments;
};

using enum TimePart;
constexpr std::array<TimeFormat, 13> kTimeFormats = {{
    {"#00:00", "{0:#00}:{1:00}", {Minutes, Seconds, Seconds}},
    {"#0:00", "{0:#0}:{1:00}", {Minutes, Seconds, Seconds}},
    {"0:00.0", "{0:0}:{1:00}.{2:0}", {Minutes, Seconds, Tenths}},
    {"0:00.00", "{0:0}:{1:00}.{2:00}", {Minutes, Seconds, Hundredths}},
    {"0:00.000", "{0:0}:{1:00}.{2:000}", {Minutes, Seconds, Thousandths}},
    {"#0:00.0", "{0:#0}:{1:00}.{2:0}", {Minutes, Seconds, Tenths}},
    {"#0:00.00", "{0:#0}:{1:00}.{2:00}", {Minutes, Seconds, Hundredths}},
    {"#0:00.000", "{0:#0}:{1:00}.{2:000}", {Minutes, Seconds, Thousandths}},
    {"00.0", "{0:00}:{1:0}", {Seconds, Tenths, Tenths}},
    {"00.00", "{0:00}:{1:00}", {Seconds, Hundredths, Hundredths}},
    {"00.000", "{0:00}:{1:000}", {Seconds, Thousandths, Thousandths}},
    {"#0.0", "{0:#0}:{1:0}", {Seconds, Tenths, Tenths}},
    {"#00.000", "{0:#00}:{1:000}", {Seconds, Thousandths, Thousandths}},
}};

// Computed in 32-bit floats on purpose: 65.37 * 100 must land on 6537 the way players see it.
float timePartValue(TimePart part, float t) {
    // Parts are cut off, not rounded: 65.37 gives 1 minute, 5 seconds, 3 tenths, 37 hundredths and
    // 370 thousandths. Seconds wrap at 60, so a format without minutes shows 5 for it.
    switch (part) {
        case Minutes:
            return std::floor(t / 60.0f);
        case Seconds:
            return std::fmod(std::floor(t), 60.0f);
        case Tenths:
            return std::floor(std::fmod(t * 10.0f, 10.0f));
        case Hundredths:
            return std::floor(std::fmod(t * 100.0f, 100.0f));
        case Thousandths:
            return std::floor(std::fmod(t * 1000.0f, 1000.0f));
    }
    return 0;
}

// A whole number padded with leading zeros to `digits`, the sign kept in front ("-05").
std::string paddedWhole(float value, int digits) {
    char buffer[64];
    // The sign is removed first so that it does not count towards the digits. The largest float
    // has 39 digits before the point, which fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(std::fabs(value)));
    std::string text = buffer;
    if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
    // A zero can carry a minus sign, as fmod gives for -60 seconds, and the second test keeps it
    // from showing as "-0".
    return std::signbit(value) && value != 0 ? "-" + text : text;
}

std::string expandPattern(const TimeFormat& format, float t) {
    std::string out;
    const std::string_view pattern = format.pattern;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '{') {
            out += pattern[i];
            continue;
        }
        const auto close = pattern.find('}', i);
        const std::string_view spec = pattern.substr(i + 1, close - i - 1);  // "0:#00"
        const int argument = spec[0] - '0';
        // Counting starts after the index and the colon, or the index 0 would pass for a digit. A
        // '#' adds nothing: "0:#00" asks for two digits, and 125 minutes still show all three.
        const int digits = static_cast<int>(std::count(spec.begin() + 2, spec.end(), '0'));
        out += paddedWhole(timePartValue(format.arguments[argument], t), digits);
        // Leaves i on the closing brace, and the loop's own step moves past it.
        i = close;
    }
    return out;
}

}  // namespace

std::string Utilities::FloatToTime(float toConvert, std::string_view format) {
    for (const auto& known : kTimeFormats) {
        if (known.format == format) return expandPattern(known, toConvert);
    }
    return "error";
}

}  // namespace rg
