/*
 * Turns numbers into text by way of a decimal digit string, so that rounding works on the digits a
 * person would write and not on binary fractions. A value becomes a Decimal, is rounded there, is
 * laid out as fixed or scientific text, and is then set into one of the culture's sign patterns.
 * The fixed-decimal formatters share formatFixedKind, while the general format picks its own
 * layout; format() and formatComposite() only parse a spec or pattern and hand over to these. The
 * culture is kept in the engine's context, so each engine has its own. Lowering text at the end is
 * independent of the rest and works directly on UTF-8 bytes.
 */
#include "engine/core/Culture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace rg {
namespace {

// Upper bound for requested decimals and significant digits alike, which also bounds the length of
// the zero padding.
constexpr int kMaxDecimals = 99;

// A finite number as decimal digits: |value| = d0.d1d2... x 10^exponent. No digits means zero.
struct Decimal {
    bool negative = false;
    // Holds neither leading nor trailing zeros: 1500 is "15" with exponent 3, and 0.075 is "75"
    // with exponent -2. Code that changes the digits must strip trailing zeros again, since
    // isZero() and the decimals count in formatGeneral rely on it.
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
    // The digit standing for 10^power.
    char digitAt(int power) const {
        // Positions outside the stored digits read as '0', which supplies both the stripped zeros
        // and the padding. For "15" with exponent 3, power 2 gives index 1, '5', and power 0 gives
        // index 3, past the end, '0'.
        const int index = exponent - power;
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
};

// Why the shortest round-trip digits rather than the exact binary value: a stat typed as 1.05 is
// stored as 1.0499999523..., and rounding that to "1.0" would show the player a number that was
// never in the data. The shortest digits are the number as it was written.
Decimal fromScientific(const char* first, const char* last, bool negative) {
    Decimal d;
    d.negative = negative;
    const char* e = std::find(first, last, 'e');
    for (const char* p = first; p != e; ++p) {
        if (*p != '.') d.digits.push_back(*p);
    }
    // from_chars does not accept a leading '+', so it is stepped over; a '-' is left for it to
    // parse.
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), last, d.exponent);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Real must be the type the value was written in: to_chars finds the shortest digits for that
// type, so a float widened to double would bring out its extra binary digits.
template <typename Real>
Decimal realDigits(Real value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return fromScientific(buffer, result.ptr, std::signbit(value));
}

Decimal integerDigits(std::int64_t value) {
    // Through the unsigned magnitude, so the most negative value does not overflow.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    Decimal d;
    d.negative = value < 0;
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    d.digits.assign(buffer, result.ptr);
    // Taken before the zeros are stripped, because the digit count gives the magnitude only while
    // all digits are there: "1500" gives exponent 3, then shrinks to "15".
    d.exponent = static_cast<int>(d.digits.size()) - 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// NaN and the infinities have no digits; they print as the culture's symbols.
std::optional<std::string> nonFiniteText(const FormatArg& value, const Culture& culture) {
    if (value.kind() == FormatArg::Kind::Integer || std::isfinite(value.real())) return std::nullopt;
    if (std::isnan(value.real())) return culture.nanSymbol;
    return value.real() < 0 ? culture.negativeInfinitySymbol : culture.positiveInfinitySymbol;
}

Decimal toDecimal(const FormatArg& value) {
    switch (value.kind()) {
        case FormatArg::Kind::Float:
            // The argument stores floats as double; narrowing back restores the same float and
            // selects the float version of realDigits.
            return realDigits(static_cast<float>(value.real()));
        case FormatArg::Kind::Double:
            return realDigits(value.real());
        case FormatArg::Kind::Integer:
            break;
    }
    return integerDigits(value.integer());
}

// Keeps the first `keep` digits, rounding half away from zero on the digit after them.
void roundToDigits(Decimal& d, int keep) {
    // Nothing lies beyond the kept digits, so the number is already exact at this precision.
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        // Even the first digit lies two places past the last kept one: less than half a unit.
        d.digits.clear();
        return;
    }
    // With keep at 0 this looks at the very first digit: 0.5 at no decimals has digits "5" and
    // exponent -1, rounds up from an empty string, and ends as "1" with exponent 0.
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        // The carry ran through every kept digit, so the number gains a place. 9.96 at one decimal
        // keeps "99", turns it into "00", becomes "100" with exponent 1, and is stripped to "1",
        // which prints as 10.0.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[i];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

void roundToDecimals(Decimal& d, int decimals) {
    // exponent + 1 is the number of digits before the decimal point. 2.25 at one decimal keeps 0 +
    // 1 + 1 = 2 digits of "225", and the following '5' rounds it to "23". For small values the sum
    // can be negative, which roundToDigits takes as zero.
    roundToDigits(d, d.exponent + 1 + decimals);
}

std::string groupDigits(const std::string& integerPart, const Culture& culture) {
    if (culture.groupSize <= 0) return integerPart;
    std::string grouped;
    const int count = static_cast<int>(integerPart.size());
    for (int i = 0; i < count; ++i) {
        // Counts the digits still to come, so groups line up from the right: in "1234567"
        // separators go in before index 1, with 6 left, and index 4, with 3 left.
        if (i > 0 && (count - i) % culture.groupSize == 0) grouped += culture.groupSeparator;
        grouped += integerPart[i];
    }
    return grouped;
}

// The magnitude with a fixed number of decimals, already rounded.
std::string fixedMagnitude(const Decimal& d, int decimals, bool grouped, const Culture& culture) {
    std::string integerPart;
    // Starts at power 0 at the latest, so values below one still get their leading "0".
    for (int power = std::max(d.isZero() ? 0 : d.exponent, 0); power >= 0; --power) {
        integerPart += d.digitAt(power);
    }
    std::string text = grouped ? groupDigits(integerPart, culture) : integerPart;
    if (decimals > 0) {
        text += culture.decimalSeparator;
        for (int power = -1; power >= -decimals; --power) text += d.digitAt(power);
    }
    return text;
}

// Goes through the pattern once and never rescans what it inserts, so a currency symbol or sign
// may itself contain pattern characters.
std::string applyPattern(const std::string& pattern, const std::string& number, const Culture& culture) {
    std::string text;
    for (char c : pattern) {
        switch (c) {
            case 'n':
                text += number;
                break;
            case '$':
                text += culture.currencySymbol;
                break;
            case '%':
                text += culture.percentSymbol;
                break;
            case '-':
                text += culture.negativeSign;
                break;
            default:
                text += c;
                break;
        }
    }
    return text;
}

int clampDecimals(int decimals) {
    return std::clamp(decimals, 0, kMaxDecimals);
}

// Shared by N, C, P and F: round, lay out the digits, then wrap them in the sign pattern.
std::string formatFixedKind(const FormatArg& value, int decimals, int shift, bool grouped,
                            const std::string& positivePattern, const std::string& negativePattern,
                            const Culture& culture) {
    if (auto text = nonFiniteText(value, culture)) return *text;
    decimals = clampDecimals(decimals);
    Decimal d = toDecimal(value);
    // Must come before rounding, so that the decimals count applies to the shifted number: 0.075
    // has exponent -2, becomes 0 with a shift of 2, and reads as 7.5.
    d.exponent += shift;
    roundToDecimals(d, decimals);
    const std::string number = fixedMagnitude(d, decimals, grouped, culture);
    // Tested after rounding, so -0.004 at two decimals has lost its digits by now and takes the
    // positive pattern.
    const bool negative = d.negative && !d.isZero();
    return applyPattern(negative ? negativePattern : positivePattern, number, culture);
}

const std::string kPlainPositive = "n";
const std::string kPlainNegative = "-n";

// The precision used when a general format names none; it is also the exponent at which
// formatGeneral turns to scientific notation.
int defaultSignificantDigits(FormatArg::Kind kind) {
    switch (kind) {
        case FormatArg::Kind::Float:
            return 7;
        case FormatArg::Kind::Double:
            return 15;
        case FormatArg::Kind::Integer:
            break;
    }
    return 19;  // every digit of a 64-bit integer, never scientific
}

std::string scientificMagnitude(const Decimal& d, const Culture& culture) {
    // Needs at least one digit; formatGeneral returns "0" for zero before it gets here.
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) text += culture.decimalSeparator + d.digits.substr(1);
    const int exponent = std::abs(d.exponent);
    text += d.exponent < 0 ? "E-" : "E+";
    // The exponent is written with at least two digits, as in "E+07"; longer ones are written in
    // full.
    if (exponent < 10) text += '0';
    text += std::to_string(exponent);
    return text;
}

// A type private to this file, so its entry in the engine's context is reached only through
// Culture's functions.
struct EngineCulture {
    Culture culture;
};

}  // namespace

const Culture& Culture::of(Engine& engine) {
    return engine.context<EngineCulture>().culture;
}

void Culture::set(Engine& engine, Culture culture) {
    engine.context<EngineCulture>().culture = std::move(culture);
}

const Culture& Culture::current() {
    return of(Engine::current());
}

void Culture::setCurrent(Culture culture) {
    set(Engine::current(), std::move(culture));
}

std::string formatNumber(FormatArg value, int decimals, const Culture& culture) {
    return formatFixedKind(value, decimals, 0, true, kPlainPositive, kPlainNegative, culture);
}

std::string formatCurrency(FormatArg value, int decimals, const Culture& culture) {
    return formatFixedKind(value, decimals, 0, true, culture.currencyPositivePattern,
                           culture.currencyNegativePattern, culture);
}

std::string formatPercent(FormatArg value, int decimals, const Culture& culture) {
    // Shifting the decimal point instead of multiplying by 100 keeps 0.075 at exactly 7.5.
    return formatFixedKind(value, decimals, 2, true, culture.percentPositivePattern,
                           culture.percentNegativePattern, culture);
}

std::string formatFixed(FormatArg value, int decimals, const Culture& culture) {
    return formatFixedKind(value, decimals, 0, false, kPlainPositive, kPlainNegative, culture);
}

std::string formatGeneral(FormatArg value, int significantDigits, const Culture& culture) {
    if (auto text = nonFiniteText(value, culture)) return *text;
    const int precision = significantDigits > 0 ? std::min(significantDigits, kMaxDecimals)
                                                : defaultSignificantDigits(value.kind());
    Decimal d = toDecimal(value);
    roundToDigits(d, precision);
    if (d.isZero()) return "0";
    // Decided after rounding, since a carry can raise the exponent: 99.6 at two digits becomes "1"
    // with exponent 2, which is no longer below the precision, and prints as "1E+02".
    const bool scientific = d.exponent < -4 || d.exponent >= precision;
    // Just as many decimals as there are digits left after the point: "15" with exponent -4 needs
    // 1 + 4 = 5 and gives 0.00015, while "15" with exponent 3 needs none and gives 1500.
    const int decimals = std::max(static_cast<int>(d.digits.size()) - 1 - d.exponent, 0);
    const std::string number =
        scientific ? scientificMagnitude(d, culture) : fixedMagnitude(d, decimals, false, culture);
    return applyPattern(d.negative ? kPlainNegative : kPlainPositive, number, culture);
}

std::string formatReal(float value, const Culture& culture) {
    return formatGeneral(value, 7, culture);
}

std::string format(FormatArg value, std::string_view spec, const Culture& culture) {
    if (spec.empty()) return formatGeneral(value, 0, culture);
    const char letter = static_cast<char>(spec[0] & ~0x20);  // upper case for ASCII letters
    const std::string_view digits = spec.substr(1);
    // -1 means no digits were given and -2 that they were malformed: trailing characters, a
    // negative number or one too large for an int. -2 skips the switch and ends at the warning.
    int precision = -1;
    if (!digits.empty()) {
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
        if (result.ec != std::errc{} || result.ptr != digits.data() + digits.size() || precision < 0) {
            precision = -2;
        }
    }
    const int decimals = precision < 0 ? 2 : precision;
    if (precision != -2) {
        switch (letter) {
            case 'N':
                return formatNumber(value, decimals, culture);
            case 'C':
                return formatCurrency(value, decimals, culture);
            case 'P':
                return formatPercent(value, decimals, culture);
            case 'F':
                return formatFixed(value, decimals, culture);
            case 'G':
                // Gets the raw precision and not the default of 2: a missing count arrives as -1,
                // which formatGeneral replaces with the type's own default.
                return formatGeneral(value, precision, culture);
            default:
                break;
        }
    }
    log::warn("Unknown number format \"{}\"", spec);
    return formatGeneral(value, 0, culture);
}

std::string formatComposite(std::string_view pattern, FormatArg value, const Culture& culture) {
    std::string text;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Doubled braces are looked for before items, so "{{0}}" comes out as the text "{0}" and
        // is not filled in.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            text += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            const std::size_t close = pattern.find('}', i);
            const std::string_view item =
                close == std::string_view::npos ? std::string_view{} : pattern.substr(i + 1, close - i - 1);
            if (item == "0" || item.starts_with("0:")) {
                // The spec starts after "0:"; both "0" and "0:" pass an empty spec, which is the
                // general format.
                text += format(value, item.size() > 2 ? item.substr(2) : std::string_view{}, culture);
                i = close + 1;
                continue;
            }
            // Only the '{' is copied after this, and scanning goes on right behind it, so the rest
            // of the bad item passes through as ordinary text. An unclosed '{' takes this path
            // too, with an empty item.
            log::warn("Malformed format item in \"{}\"", pattern);
        }
        text += c;
        ++i;
    }
    return text;
}

std::string lowerCase(std::string_view text) {
    std::string lowered(text);
    for (std::size_t i = 0; i < lowered.size(); ++i) {
        const auto byte = static_cast<unsigned char>(lowered[i]);
        if (byte >= 'A' && byte <= 'Z') {
            lowered[i] = static_cast<char>(byte + ('a' - 'A'));
        } else if (byte == 0xC3 && i + 1 < lowered.size()) {
            // U+00C0..U+00DE are C3 80..C3 9E; their small letters are 0x20 further on.
            const auto next = static_cast<unsigned char>(lowered[i + 1]);
            // 0x97 is the multiplication sign, which has no small letter, and 0x9F, just beyond
            // the range, is "ß", already small. "É" is C3 89 and becomes C3 A9.
            if (next >= 0x80 && next <= 0x9E && next != 0x97) lowered[i + 1] = static_cast<char>(next + 0x20);
            ++i;
        }
    }
    return lowered;
}

}  // namespace rg
