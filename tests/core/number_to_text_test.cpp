// NumberToText: fixed and exponent forms, rounding carries, signs, widths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "calculation.h"
#include "extended_values.h"

namespace {

using namespace extended_values;
using orvanta::Negate;

// For right-aligned answers the count is the field width less the text's length: "0.0000000000"
// has 12 characters, so width 40 takes 28 spaces.
std::string Spaced(int spaces, const std::string& text) {
    return std::string(static_cast<std::size_t>(spaces), ' ') + text;
}

// The name becomes part of the GoogleTest test name, so it must be unique in the table and hold
// only letters, digits and underscores.
struct TextCase {
    const char* name;
    Extended value;
    int width;
    int decimals;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

const Extended kInf = Extended::Infinity();
// 0x3FFF is the exponent bias and the significand's top bit is an explicit 1, so this is exactly
// 2^120, the first value written in exponent form.
constexpr Extended k2To120 = Extended::FromBits(0x3FFF + 120, 0x8000000000000000);
// The neighbour just below: (2^64 - 1) * 2^56 = 2^120 - 2^56, still written in fixed form.
constexpr Extended kJustBelow2To120 = Extended::FromBits(0x3FFF + 119, 0xFFFFFFFFFFFFFFFF);

const TextCase kCases[] = {
    {"Zero", Ext(0), 40, 10, Spaced(28, "0.0000000000")},
    {"NegativeZero", Ext(-0.0), 40, 10, Spaced(27, "-0.0000000000")},
    {"NegativeZeroExact", Ext(-0.0), 40, 35, Spaced(2, "-0.00000000000000000000000000000000000")},
    {"TinyNegativeShowsMinus", Negate(Decimal("1e-20")), 40, 10, Spaced(27, "-0.0000000000")},
    {"CarryIntoTheUnits", Decimal("0.99999999995"), 40, 10, Spaced(28, "1.0000000000")},
    {"CarryIntoANewDigit", Decimal("9.99999999995"), 40, 10, Spaced(27, "10.0000000000")},
    {"CarryThroughTens", Decimal("99.999999999951"), 40, 10, Spaced(26, "100.0000000000")},
    {"JustBelowHalfStays", Decimal("0.49999999994"), 40, 10, Spaced(28, "0.4999999999")},
    {"HalfUpAtTheTenth", Decimal("2.00000000005"), 40, 10, Spaced(28, "2.0000000001")},
    {"NoRoundingBeyondDigits", Quotient(Ext(1), Ext(3)), 40, 35,
     Spaced(3, "0.33333333333333333000000000000000000")},
    {"SeventeenDecimalsBelowTen", Decimal("0.1"), 40, 35,
     Spaced(3, "0.10000000000000000000000000000000000")},
    {"DoubleTenthIsShownToItsDigits", Ext(0.1), 40, 35,
     Spaced(3, "0.10000000000000001000000000000000000")},
    {"NoRoundingFrom1Point6e7", Decimal("16777216.123456789"), 40, 10,
     Spaced(21, "16777216.1234567890")},
    {"LeadDigitOneGivesNineteenDigits", Decimal("12.345678901234567891"), 40, 35,
     Spaced(2, "12.34567890123456789000000000000000000")},
    {"Below2To120IsFixed", kJustBelow2To120, 40, 10,
     "1329227995784915873000000000000000000.0000000000"},
    {"At2To120IsExponent", k2To120, 40, 10, Spaced(15, "1.32922799578491587E+0036")},
    {"ExponentFormNegative", Negate(Decimal("1e100")), 40, 35,
     Spaced(14, "-1.00000000000000000E+0100")},
    {"ExponentFormTopOfDoubleRange", Ext(1.7976931348623157e308), 40, 10,
     Spaced(15, "1.79769313486231571E+0308")},
    {"PositiveInfinity", kInf, 40, 10, Spaced(36, "+Inf")},
    {"NegativeInfinity", Negate(kInf), 40, 35, Spaced(36, "-Inf")},
    {"SmallestSubnormalIsZero", kSmallestDenormal, 40, 35,
     Spaced(3, "0.00000000000000000000000000000000000")},
    {"WidthGrowsNeverCuts", Ext(123456789.0), 10, 10, "123456789.0000000000"},
    {"NarrowWidthPads", Ext(1.5), 8, 2, Spaced(4, "1.50")},
    {"NoDecimalsNoPoint", Ext(2.5), 4, 0, Spaced(3, "3")},
};

class Formatting : public testing::TestWithParam<TextCase> {};

TEST_P(Formatting, GivesTheText) {
    const TextCase& c = GetParam();
    EXPECT_EQ(NumberToText(c.value, c.width, c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Conversion, Formatting, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumberToText, TopOfTheExtendedRangeHasAFourDigitExponent) {
    const std::string text = NumberToText(kLargest, 40, 10);
    EXPECT_EQ(text.size(), 40u);
    // Fifteen spaces and 17 characters fill positions 0 to 31; the last two digits, at 32 and 33,
    // are deliberately left unchecked.
    EXPECT_EQ(text.substr(0, 32), Spaced(15, "1.189731495357231"));
    EXPECT_EQ(text.substr(34), "E+4932");
}

TEST(NumberToText, NanIsNamedNotGarbage) {
    EXPECT_EQ(NumberToText(kQuietNaN, 40, 10), Spaced(37, "Nan"));
}

// Integers below 10^17 have all their digits in the digit string: the text is exact.
TEST(NumberToText, IntegersBelow10To17AreExact) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        // The remainder has at most 17 digits, so it fits a long long and also the 29 columns
        // below, which with the point and ten zeros make 40.
        const long long n = static_cast<long long>(random() % 100'000'000'000'000'000ULL);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%29lld.0000000000", n);
        EXPECT_EQ(NumberToText(orvanta::FromInt64(n), 40, 10), std::string(expected)) << n;
    }
}

// Every answer of a double is at least 40 characters, in one of the two forms, and agrees with a
// correctly rounded printout to the 16 significant digits that both must share.
TEST(NumberToText, RandomDoublesAgreeWithPrintfToSixteenDigits) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 20000; ++i) {
        // A full 53-bit integer in [2^52, 2^53), exact in a double.
        const double mantissa = static_cast<double>((1ULL << 52) + random() % (1ULL << 52));
        // The power runs from -52 to 247, so values span 1 up to 2^300 and cross 2^120, where the
        // form changes.
        const double value = std::ldexp(mantissa, static_cast<int>(random() % 300) - 52);
        const std::string text = NumberToText(Ext(value), 40, 35);
        ASSERT_GE(text.size(), 40u);
        // strtold skips the leading spaces and reads both forms.
        const long double parsed = std::strtold(text.c_str(), nullptr);
        // The ratio makes the tolerance relative, 8e-16, whatever the value's size.
        EXPECT_NEAR(static_cast<double>(parsed / value), 1.0, 1e-16 * 8) << text;
    }
}

}  // namespace
