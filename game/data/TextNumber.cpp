/*
 * Turns text into numbers through one shared template: blanks are trimmed, a leading plus is
 * dropped, and std::from_chars, which ignores the locale, must then consume all that is left. The
 * integer and float functions differ in the type they ask for, and the float one also refuses
 * values that are not finite.
 */
#include "game/data/TextNumber.h"

#include <charconv>
#include <cmath>

namespace rg {

namespace {

std::string_view trimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// from_chars takes a '-' but not a '+'; the files may carry either.
std::string_view withoutPlus(std::string_view text) {
    // "+-5" keeps its plus so that from_chars rejects it; dropping the plus there would let it
    // through as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <typename T>
std::optional<T> parseWhole(std::string_view text) {
    text = withoutPlus(trimBlanks(text));
    T value{};
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "12abc" does yield 12, but parsing stops at the 'a', short of the end, so the whole text is
    // refused.
    if (ec != std::errc{} || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int32_t> parseTextInt32(std::string_view text) {
    return parseWhole<int32_t>(text);
}

std::optional<int64_t> parseTextInt64(std::string_view text) {
    return parseWhole<int64_t>(text);
}

std::optional<float> parseTextFloat(std::string_view text) {
    const auto value = parseWhole<float>(text);
    // from_chars reads "inf" and "nan" as valid floats, so a successful parse alone is not enough.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace rg
