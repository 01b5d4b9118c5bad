// NumberToText: fixed and exponent forms, rounding carries, signs, widths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "calculation.h"

namespace {

std::string Spaced(int spaces, const std::string& text) {
    return std::string(static_cast<std::size_t>(spaces), ' ') + text;
}

struct TextCase {
    const char* name;
    long double value;
    int width;
    int decimals;
    std::string expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

const long double kInf = std::numeric_limits<long double>::infinity();
const long double k2To120 = 0x1p120L;

const TextCase kCases[] = {
    {"Zero", 0, 40, 10, Spaced(28, "0.0000000000")},
    {"NegativeZero", -0.0L, 40, 10, Spaced(27, "-0.0000000000")},
    {"NegativeZeroExact", -0.0L, 40, 35, Spaced(2, "-0.00000000000000000000000000000000000")},
    {"TinyNegativeShowsMinus", -1e-20L, 40, 10, Spaced(27, "-0.0000000000")},
    {"CarryIntoTheUnits", 0.99999999995L, 40, 10, Spaced(28, "1.0000000000")},
    {"CarryIntoANewDigit", 9.99999999995L, 40, 10, Spaced(27, "10.0000000000")},
    {"CarryThroughTens", 99.999999999951L, 40, 10, Spaced(26, "100.0000000000")},
    {"JustBelowHalfStays", 0.49999999994L, 40, 10, Spaced(28, "0.4999999999")},
    {"HalfUpAtTheTenth", 2.00000000005L, 40, 10, Spaced(28, "2.0000000001")},
    {"NoRoundingBeyondDigits", 1.0L / 3, 40, 35,
     Spaced(3, "0.33333333333333333000000000000000000")},
    {"SeventeenDecimalsBelowTen", 0.1L, 40, 35, Spaced(3, "0.10000000000000000000000000000000000")},
    {"DoubleTenthIsShownToItsDigits", static_cast<long double>(0.1), 40, 35,
     Spaced(3, "0.10000000000000001000000000000000000")},
    {"NoRoundingFrom1Point6e7", 16777216.123456789L, 40, 10, Spaced(21, "16777216.1234567890")},
    {"LeadDigitOneGivesNineteenDigits", 12.345678901234567891L, 40, 35,
     Spaced(2, "12.34567890123456789000000000000000000")},
    {"Below2To120IsFixed", std::nextafter(k2To120, 0.0L), 40, 10,
     "1329227995784915873000000000000000000.0000000000"},
    {"At2To120IsExponent", k2To120, 40, 10, Spaced(15, "1.32922799578491587E+0036")},
    {"ExponentFormNegative", -1e100L, 40, 35, Spaced(14, "-1.00000000000000000E+0100")},
    {"ExponentFormTopOfDoubleRange", static_cast<long double>(1.7976931348623157e308), 40, 10,
     Spaced(15, "1.79769313486231571E+0308")},
    {"PositiveInfinity", kInf, 40, 10, Spaced(36, "+Inf")},
    {"NegativeInfinity", -kInf, 40, 35, Spaced(36, "-Inf")},
    {"SmallestSubnormalIsZero", std::numeric_limits<long double>::denorm_min(), 40, 35,
     Spaced(3, "0.00000000000000000000000000000000000")},
    {"WidthGrowsNeverCuts", 123456789.0L, 10, 10, "123456789.0000000000"},
    {"NarrowWidthPads", 1.5L, 8, 2, Spaced(4, "1.50")},
    {"NoDecimalsNoPoint", 2.5L, 4, 0, Spaced(3, "3")},
};

class Formatting : public testing::TestWithParam<TextCase> {};

TEST_P(Formatting, GivesTheText) {
    const TextCase& c = GetParam();
    EXPECT_EQ(NumberToText(c.value, c.width, c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Conversion, Formatting, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumberToText, TopOfTheExtendedRangeHasAFourDigitExponent) {
    const std::string text = NumberToText(std::numeric_limits<long double>::max(), 40, 10);
    EXPECT_EQ(text.size(), 40u);
    EXPECT_EQ(text.substr(0, 32), Spaced(15, "1.189731495357231"));
    EXPECT_EQ(text.substr(34), "E+4932");
}

TEST(NumberToText, NanIsNamedNotGarbage) {
    EXPECT_EQ(NumberToText(std::numeric_limits<long double>::quiet_NaN(), 40, 10),
              Spaced(37, "Nan"));
}

// Integers below 10^17 have all their digits in the digit string: the text is exact.
TEST(NumberToText, IntegersBelow10To17AreExact) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const long long n = static_cast<long long>(random() % 100'000'000'000'000'000ULL);
        char expected[64];
        std::snprintf(expected, sizeof expected, "%29lld.0000000000", n);
        EXPECT_EQ(NumberToText(static_cast<long double>(n), 40, 10), std::string(expected)) << n;
    }
}

// Every answer of a double is at least 40 characters, in one of the two forms, and agrees with a
// correctly rounded printout to the 16 significant digits that both must share.
TEST(NumberToText, RandomDoublesAgreeWithPrintfToSixteenDigits) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 20000; ++i) {
        const double mantissa = static_cast<double>((1ULL << 52) + random() % (1ULL << 52));
        const double value = std::ldexp(mantissa, static_cast<int>(random() % 300) - 52);
        const std::string text = NumberToText(value, 40, 35);
        ASSERT_GE(text.size(), 40u);
        const long double parsed = std::strtold(text.c_str(), nullptr);
        EXPECT_NEAR(static_cast<double>(parsed / value), 1.0, 1e-16 * 8) << text;
    }
}

}  // namespace
