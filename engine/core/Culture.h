// Culture: every number the player reads is formatted here (grouped thousands, currency, percent,
// fixed decimals, the default real formatting), en-US unless another culture is set for the
// engine; and text is lowered here, as names that double as keys are ("Coupé" is the vehicle
// "coupé").
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace rg {

class Engine;

// How one culture writes numbers. The defaults are en-US.
// Patterns: 'n' is the number, '$' the currency symbol, '%' the percent symbol, '-' the negative
// sign; any other character is copied as is (de-DE currency would be "n $" and "-n $").
struct Culture {
    std::string groupSeparator = ",";
    int groupSize = 3;  // digits per group left of the decimal separator; 0 or less: no grouping
    std::string decimalSeparator = ".";
    std::string negativeSign = "-";
    std::string currencySymbol = "$";
    std::string currencyPositivePattern = "$n";
    std::string currencyNegativePattern = "-$n";
    std::string percentSymbol = "%";
    std::string percentPositivePattern = "n%";
    std::string percentNegativePattern = "-n%";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";

    // The engine's culture, used when a format call names none. Starts as en-US.
    static const Culture& of(Engine& engine);
    static void set(Engine& engine, Culture culture);
    // The current engine's (Engine::current()).
    static const Culture& current();
    static void setCurrent(Culture culture);
};

// A number to format. Floats are read at float precision and integers exactly, so 1.05f is the
// "1.05" that was written rather than its binary neighbour 1.04999995.
class FormatArg {
  public:
    FormatArg(double value) : kind_(Kind::Double), real_(value) {}
    FormatArg(float value) : kind_(Kind::Float), real_(value) {}
    template <std::integral T>
    requires(std::signed_integral<T> || sizeof(T) < sizeof(std::int64_t)) FormatArg(T value)
        : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(value)) {}

    enum class Kind { Double, Float, Integer };
    Kind kind() const { return kind_; }
    double real() const { return real_; }  // Double and Float
    std::int64_t integer() const { return integer_; }

  private:
    Kind kind_;
    double real_ = 0.0;
    std::int64_t integer_ = 0;
};

// Rounding is half away from zero on the shortest decimal that reads back as the same value
// (0.5 -> "1", 2.5 -> "3", 1.005 -> "1.01", -0.5 -> "-1"). A result that rounds to zero never
// carries a minus sign. Decimals are clamped to 0..99.

// "N<d>": grouped thousands with d decimals. formatNumber(1234567, 0) -> "1,234,567".
std::string formatNumber(FormatArg value, int decimals, const Culture& culture = Culture::current());
// "C<d>": currency. formatCurrency(-1500, 0) -> "-$1,500".
std::string formatCurrency(FormatArg value, int decimals, const Culture& culture = Culture::current());
// "P<d>": the value times 100 with the percent symbol. formatPercent(0.75, 1) -> "75.0%".
std::string formatPercent(FormatArg value, int decimals, const Culture& culture = Culture::current());
// "F<d>": fixed decimals, no grouping. formatFixed(2.25, 1) -> "2.3".
std::string formatFixed(FormatArg value, int decimals, const Culture& culture = Culture::current());
// "G<n>": at most n significant digits, no trailing zeros; scientific ("1E+07", "1.5E-05") when the
// exponent is below -4 or at least n. n <= 0 picks the type's default: 7 for float, 15 for
// double, every digit for integers.
std::string formatGeneral(FormatArg value, int significantDigits,
                          const Culture& culture = Culture::current());
// A float's default text, "G7": 2.5f -> "2.5", 0.1f -> "0.1", 1e7f -> "1E+07".
std::string formatReal(float value, const Culture& culture = Culture::current());

// A format string as the game writes it: "N0", "C0", "P1", "F1", "F2", "G", "G7" (letter in either
// case, digits optional: N, C, P and F default to 2 decimals). An empty spec is "G". An unknown
// spec is logged and formats as "G".
std::string format(FormatArg value, std::string_view spec, const Culture& culture = Culture::current());
// Composite text with one argument: "Cost: {0:N0}" -> "Cost: 1,500"; "{0}" formats as "G";
// "{{" and "}}" are literal braces. A malformed item is logged and copied through as written.
std::string formatComposite(std::string_view pattern, FormatArg value,
                            const Culture& culture = Culture::current());

// UTF-8 text in lower case: the ASCII capitals and the accented Latin capitals ("À" to "Þ", but
// not "×") become their small letters; everything else, malformed bytes included, is copied as is.
std::string lowerCase(std::string_view text);

}  // namespace rg
