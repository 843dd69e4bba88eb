// Feeds arbitrary numbers to the number formats, with the formats the game writes and arbitrary
// ones: the numbers on screen come from the save (money, gold, XP, energy) and from the static
// data (statistics), so any value of any kind must format, and what is shown must be that value.
//
// Input: one byte picks the kind and the check, eight bytes are the number, the rest is a format.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/core/Culture.h"
#include "engine/core/Engine.h"
#include "fuzz/FuzzCheck.h"

using rg::fuzz::fault;

namespace {

std::string withoutGroups(std::string text) {
    std::erase(text, ',');
    return text;
}

// Fixed decimals of a real: within half a unit of the last decimal shown, plus what the shortest
// digits of the type may differ from the value itself.
void checkFixed(double value, double typeEpsilon, int decimals, const std::string& shown) {
    if (!std::isfinite(value) || decimals > 15 || std::fabs(value) > 1e15) return;
    const std::string digits = withoutGroups(shown);
    char* end = nullptr;
    const double read = std::strtod(digits.c_str(), &end);
    if (*end != '\0') fault("fixed decimals that do not read as a number", shown);
    const double tolerance = 0.5 * std::pow(10.0, -decimals) + std::fabs(value) * typeEpsilon * 4;
    if (std::fabs(read - value) > tolerance) fault("fixed decimals show another number", shown);
    if (shown.starts_with("-") && read == 0.0) fault("a zero with a minus sign", shown);
}

// Enough significant digits give back the value bit for bit.
void checkGeneralRoundTrip(double value, bool isFloat, const std::string& shown) {
    if (!std::isfinite(value)) return;
    const double read = std::strtod(shown.c_str(), nullptr);
    if (isFloat ? static_cast<float>(read) != static_cast<float>(value) : read != value)
        fault("all significant digits do not read back as the value", shown);
}

// Either kind of real, grouped (double) or plain (float), with the digits that give it back exactly.
template <typename Real>
void checkReal(std::uint64_t bits, std::string_view spec, int decimals) {
    Real value = 0;
    std::memcpy(&value, &bits, sizeof value);
    constexpr bool isFloat = std::is_same_v<Real, float>;
    rg::format(value, spec);
    checkFixed(value, std::numeric_limits<Real>::epsilon(), decimals,
               isFloat ? rg::formatFixed(value, decimals) : rg::formatNumber(value, decimals));
    checkGeneralRoundTrip(value, isFloat, rg::formatGeneral(value, std::numeric_limits<Real>::max_digits10));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The formats without a culture use the current engine's (en-US), as the game's calls do.
    static rg::Engine engine;
    static const rg::Engine::CurrentScope current(engine);
    if (size < 9) return 0;
    const std::uint8_t selector = data[0];
    std::uint64_t bits = 0;
    std::memcpy(&bits, data + 1, sizeof bits);
    const std::string_view spec = rg::fuzz::asText(data + 9, size - 9);
    const int decimals = selector >> 4;

    switch (selector % 4) {
        case 0:
            checkReal<double>(bits, spec, decimals);
            break;
        case 1:
            checkReal<float>(bits, spec, decimals);
            break;
        case 2: {
            const auto value = static_cast<std::int64_t>(bits);
            rg::format(value, spec);
            if (withoutGroups(rg::format(value, "N0")) != std::to_string(value))
                fault("a whole number shows another number", rg::format(value, "N0"));
            if (rg::formatGeneral(value, 0) != std::to_string(value))
                fault("a whole number's default text is not its digits", rg::formatGeneral(value, 0));
            break;
        }
        default: {
            const auto value = static_cast<std::int32_t>(bits);
            rg::formatComposite(spec, value);
            break;
        }
    }
    return 0;
}
