/*
 * Pins down the exact text that numbers turn into, for format specs, direct calls and composite
 * patterns. Rows of value, spec and expected text all run through one parameterised test, while
 * the remaining tests cover other cultures, odd input and logging. Calls that name no culture read
 * the one held by the current engine, so both fixtures own a runner. Each test gets a fresh
 * fixture, so a culture set in one test does not reach the next.
 */
#include "engine/core/Culture.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/LogCapture.h"

namespace rg {
namespace {

// FormatArg lets a row hold an integer, a float or a double, and the type matters: under G the
// integer 123456789 keeps its digits, while the float gives 1.234568E+08.
struct SpecCase {
    FormatArg value;
    const char* spec;
    const char* expected;
};

// Names each case in the test list by what it checks.
void PrintTo(const SpecCase& c, std::ostream* os) {
    *os << c.spec << " -> " << c.expected;
}

// A format call that names no culture uses the current engine's.
class CultureFormatTest : public ::testing::TestWithParam<SpecCase> {
  protected:
    HeadlessRunner run;
};

class CultureTest : public ::testing::Test {
  protected:
    HeadlessRunner run;
};

TEST_P(CultureFormatTest, FormatsLikeTheGameExpects) {
    const SpecCase& c = GetParam();
    EXPECT_EQ(format(c.value, c.spec), c.expected) << "spec " << c.spec;
}

// Halves round away from zero, not to even: 2.5 gives 3 and -2.5 gives -3. Rounding comes before
// grouping, so 999.5 gains a comma as 1,000, and a value that rounds to zero loses its minus sign.
// The smallest int64 is here because its positive counterpart does not fit the type.
INSTANTIATE_TEST_SUITE_P(
    Grouped, CultureFormatTest,
    ::testing::Values(SpecCase{1234567, "N0", "1,234,567"}, SpecCase{12500, "N0", "12,500"},
                      SpecCase{999, "N0", "999"}, SpecCase{1000, "N0", "1,000"}, SpecCase{0, "N0", "0"},
                      SpecCase{-1234, "N0", "-1,234"}, SpecCase{0.5, "N0", "1"}, SpecCase{2.5, "N0", "3"},
                      SpecCase{1234.5, "N0", "1,235"}, SpecCase{-0.5, "N0", "-1"}, SpecCase{-2.5, "N0", "-3"},
                      SpecCase{999.5, "N0", "1,000"}, SpecCase{0.4, "N0", "0"}, SpecCase{-0.4, "N0", "0"},
                      SpecCase{-0.0, "N0", "0"}, SpecCase{1234.5678, "N2", "1,234.57"},
                      SpecCase{1234.0, "N", "1,234.00"}, SpecCase{3000.0f, "N0", "3,000"},
                      SpecCase{std::numeric_limits<std::int64_t>::min(), "N0",
                               "-9,223,372,036,854,775,808"}));

INSTANTIATE_TEST_SUITE_P(Currency, CultureFormatTest,
                         ::testing::Values(SpecCase{1500, "C0", "$1,500"}, SpecCase{-1500, "C0", "-$1,500"},
                                           SpecCase{0, "C0", "$0"},
                                           SpecCase{1234567.891, "C2", "$1,234,567.89"},
                                           SpecCase{-0.2, "C0", "$0"}));

// The value is multiplied by 100 before it is rounded: 0.075 becomes 7.5 and then 8%.
INSTANTIATE_TEST_SUITE_P(Percent, CultureFormatTest,
                         ::testing::Values(SpecCase{0.75, "P1", "75.0%"}, SpecCase{0.45f, "P1", "45.0%"},
                                           SpecCase{1.0, "P1", "100.0%"}, SpecCase{0.075, "P0", "8%"},
                                           SpecCase{-0.125, "P1", "-12.5%"}, SpecCase{12.5, "P0", "1,250%"},
                                           SpecCase{0.0, "P1", "0.0%"}));

// Rounding follows the decimal digits a reader sees, not the stored binary value: 1.005 is stored
// slightly below itself, yet must give 1.01, and 1.05f likewise gives 1.1. A carry may add a
// digit, as 9.96 becomes 10.0, and F does not group thousands.
INSTANTIATE_TEST_SUITE_P(Fixed, CultureFormatTest,
                         ::testing::Values(SpecCase{2.25, "F1", "2.3"}, SpecCase{1.05f, "F1", "1.1"},
                                           SpecCase{1.005, "F2", "1.01"}, SpecCase{0.6f, "F2", "0.60"},
                                           SpecCase{1234.5, "F1", "1234.5"}, SpecCase{-0.04, "F1", "0.0"},
                                           SpecCase{-1.25, "F1", "-1.3"}, SpecCase{9.96, "F1", "10.0"},
                                           SpecCase{3, "F2", "3.00"}, SpecCase{0.000001, "F2", "0.00"},
                                           SpecCase{1.5, "f1", "1.5"}));

// Floats show seven significant digits. Exponent form begins where the whole part needs an eighth,
// so 1234567 stays plain and 1e7f becomes 1E+07; on the small side 0.0001 is still plain and
// 0.000015 is not. Trailing zeros are dropped, so 9.99999999 under G7 gives 10.
INSTANTIATE_TEST_SUITE_P(General, CultureFormatTest,
                         ::testing::Values(SpecCase{2.5f, "", "2.5"}, SpecCase{0.1f, "G", "0.1"},
                                           SpecCase{1e7f, "G", "1E+07"}, SpecCase{1234567.0f, "G", "1234567"},
                                           SpecCase{123456789.0f, "G", "1.234568E+08"},
                                           SpecCase{0.0001f, "G", "0.0001"},
                                           SpecCase{0.000015f, "G", "1.5E-05"}, SpecCase{-3.75, "G", "-3.75"},
                                           SpecCase{0.1, "G", "0.1"}, SpecCase{123456789, "G", "123456789"},
                                           SpecCase{9.99999999, "G7", "10"}, SpecCase{1.23456, "G3", "1.23"},
                                           SpecCase{0.0f, "G", "0"}));

TEST_F(CultureTest, FormatRealUsesSevenSignificantDigits) {
    struct Case {
        float value;
        const char* expected;
    };
    for (const Case c : {Case{2.5f, "2.5"}, Case{0.1f, "0.1"}, Case{1e7f, "1E+07"}, Case{1.0000001f, "1"},
                         Case{-0.0f, "0"}, Case{3.14159265f, "3.141593"}, Case{100.0f, "100"}}) {
        EXPECT_EQ(formatReal(c.value), c.expected) << c.value;
    }
}

// The symbol replaces the whole text: an infinite amount gets neither a currency sign nor
// decimals.
TEST_F(CultureTest, NonFiniteValuesUseTheCultureSymbols) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(formatNumber(std::nan(""), 0), "NaN");
    EXPECT_EQ(formatCurrency(inf, 0), "Infinity");
    EXPECT_EQ(formatReal(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST_F(CultureTest, OtherCulturesChangeSeparatorsSymbolsAndPatterns) {
    Culture german;
    german.groupSeparator = ".";
    german.decimalSeparator = ",";
    german.currencySymbol = "€";
    // In a pattern, n marks the place of the digits and $ that of the currency symbol, so "-n $"
    // turns -1500 into -1.500 €.
    german.currencyPositivePattern = "n $";
    german.currencyNegativePattern = "-n $";
    german.percentPositivePattern = "n %";
    EXPECT_EQ(formatNumber(1234567.5, 1, german), "1.234.567,5");
    EXPECT_EQ(formatCurrency(-1500, 0, german), "-1.500 €");
    EXPECT_EQ(formatPercent(0.75, 1, german), "75,0 %");
    EXPECT_EQ(formatReal(2.5f, german), "2,5");

    Culture ungrouped;
    // A group size of zero turns grouping off.
    ungrouped.groupSize = 0;
    EXPECT_EQ(formatNumber(1234567, 0, ungrouped), "1234567");
}

TEST_F(CultureTest, CurrentCultureIsUsedWhenNoneIsNamed) {
    Culture swiss;
    swiss.groupSeparator = "'";
    Culture::setCurrent(swiss);
    EXPECT_EQ(format(12500, "N0"), "12'500");
    Culture::setCurrent(Culture{});
    EXPECT_EQ(format(12500, "N0"), "12,500");
}

TEST_F(CultureTest, DecimalsAreClamped) {
    // Negative decimals count as 0, so 1.5 rounds to 2; more than 99 count as 99, so the second
    // text is "1." and 99 digits.
    EXPECT_EQ(formatFixed(1.5, -3), "2");
    EXPECT_EQ(formatFixed(1.0, 500).size(), std::string("1.").size() + 99);
}

TEST_F(CultureTest, UnknownSpecIsLoggedAndFormatsAsGeneral) {
    for (const char* spec : {"X2", "N-1", "N2x", "Q"}) {
        // A new capture for each spec, so that a message logged for an earlier one can't satisfy
        // this check.
        log::LogCapture capture;
        EXPECT_EQ(format(2.5, spec), "2.5") << spec;
        EXPECT_TRUE(capture.contains(spec)) << spec;
    }
}

TEST_F(CultureTest, CompositeTexts) {
    struct Case {
        const char* pattern;
        FormatArg value;
        const char* expected;
    };
    // There is a single value, and {0} may use it several times or not at all. Doubled braces
    // stand for one literal brace.
    for (const Case& c : {Case{"Cost: {0:N0}", 1500, "Cost: 1,500"}, Case{"{0:N0}", 1234567, "1,234,567"},
                          Case{"{0}XP", 250, "250XP"}, Case{"{0:C0} won", -20, "-$20 won"},
                          Case{"{{0}} is {0:P1}", 0.5, "{0} is 50.0%"}, Case{"no items", 1, "no items"},
                          Case{"{0:N0} of {0:N0}", 12500, "12,500 of 12,500"}}) {
        EXPECT_EQ(formatComposite(c.pattern, c.value), c.expected) << c.pattern;
    }
}

TEST_F(CultureTest, MalformedCompositeItemsAreCopiedAndLogged) {
    // In turn: an index other than 0, an item that is never closed, and an index that is not a
    // number. The pattern comes back unchanged.
    for (const char* pattern : {"{1}", "open {0", "{x:N0}"}) {
        log::LogCapture capture;
        EXPECT_EQ(formatComposite(pattern, 5), pattern);
        EXPECT_TRUE(capture.contains("Malformed format item")) << pattern;
    }
}

TEST_F(CultureTest, LowerCaseLowersAsciiAndAccentedLatinCapitalsAndCopiesTheRest) {
    struct Case {
        const char* text;
        const char* lowered;
    };
    // In UTF-8, À to Þ share the lead byte C3 and become lower case by adding 0x20 to the second
    // byte. The × sign lies inside that range but is no letter; the same step would turn it into
    // ÷. A lone C3 has no second byte and must be copied as it is.
    for (const Case& c : {Case{"Coupé", "coupé"}, Case{"COUPÉ", "coupé"}, Case{"SUV", "suv"},
                          Case{"ÀÞ×", "àþ×"}, Case{"sedan", "sedan"}, Case{"Ünter 4x4", "ünter 4x4"},
                          Case{"\xC3", "\xC3"}, Case{"", ""}}) {
        EXPECT_EQ(lowerCase(c.text), c.lowered) << c.text;
    }
}

}  // namespace
}  // namespace rg
