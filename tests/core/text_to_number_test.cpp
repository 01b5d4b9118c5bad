// TextToNumber: the conversion's examples, its limits, and agreement with a correctly rounded
// reference where one rounding is all the conversion does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "calculation.h"

namespace {

struct TextCase {
    const char* name;
    std::string text;
    long double expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name << " \"" << c.text << "\""; }

const TextCase kTexts[] = {
    {"Plain", "7", 7},
    {"LeadingSpaceAndPlus", " +7", 7},
    {"TrailingPoint", "7.", 7},
    {"PointThenDigit", ".5", 0.5L},
    {"ExponentForm", "1.5e1", 15},
    {"CapitalExponentNegative", "25E-1", 2.5L},
    {"Empty", "", 0},
    {"SpacesOnly", "    ", 0},
    {"LoneMinus", "-", 0},
    {"Letters", "abc", 0},
    {"LonePoint", ".", 0},
    {"ExponentWithoutDigitsBefore", "E5", 0},
    {"DecimalComma", "2,5", 2.5L},
    {"TrailingSpace", "12.5 ", 12.5L},
    {"NegativeTrailingSpace", "-3 ", -3},
    {"SurroundingSpaces", "  -1,25e2   ", -125},
    {"ExponentCutShort", "1e", 1},
    {"ExponentSignCutShort", "15e-", 15},
    {"TwoPointsPartialValue", "1.2.3", 12},
    {"TwoCommasPartialValue", "1,2,3", 12},
    {"InnerSpacePartialValue", "12 5", 12},
    {"SignedJunkHasNoSign", "-12x", 12},
    {"NulByteStopsTheScan",
     std::string("4\0"
                 "2",
                 3),
     4},
    {"OneTableStepIsCorrectlyRounded", "1e32", 1e32L},
    {"FarBelowTheRangeIsZero", "1e-5119", 0},
    {"FractionDigitsCountTowardsTheLimit", "0." + std::string(5000, '0') + "1e5000", 0.1L},
};

class TextExamples : public testing::TestWithParam<TextCase> {};

TEST_P(TextExamples, ConvertsToItsValue) {
    EXPECT_EQ(TextToNumber(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Conversion, TextExamples, testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextToNumber, BeyondTheDoubleRangeIsStillAnExtendedValue) {
    const long double value = TextToNumber("1e400");
    EXPECT_NEAR(static_cast<double>(value / 1e400L), 1.0, 1e-18);
}

TEST(TextToNumber, NegativeZeroKeepsItsSign) {
    EXPECT_TRUE(std::signbit(TextToNumber("-0")));
    EXPECT_TRUE(std::signbit(TextToNumber("-0.000e7")));
    EXPECT_FALSE(std::signbit(TextToNumber("0")));
    EXPECT_TRUE(std::signbit(TextToNumber("-1e-6000")));
}

TEST(TextToNumber, ExponentOf5120OrMoreIsInfinityOrZero) {
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(TextToNumber("1e5120"), inf);
    EXPECT_EQ(TextToNumber("0e5120"), inf);  // whatever the digits
    EXPECT_EQ(TextToNumber("-1e5120"), -inf);
    EXPECT_EQ(TextToNumber("1e-5120"), 0);
    EXPECT_THROW(TextToNumber("1e5119"), EOverflow);
    EXPECT_THROW(TextToNumber("1e4933"), EOverflow);
    EXPECT_EQ(TextToNumber("1e4932"), 1e4932L);
}

TEST(TextToNumber, ExponentDigitsBeyondIntSaturate) {
    constexpr long double inf = std::numeric_limits<long double>::infinity();
    EXPECT_EQ(TextToNumber("1e2147483648"), inf);
    EXPECT_EQ(TextToNumber("1e99999999999999999999999999999"), inf);
    EXPECT_EQ(TextToNumber("1e-2147483649"), 0);
    EXPECT_EQ(TextToNumber("1e-99999999999999999999999999999"), 0);
    EXPECT_EQ(TextToNumber("-5e4294967296"), -inf);
}

TEST(TextToNumber, DigitsBeyondTheExtendedRangeOverflow) {
    EXPECT_THROW(TextToNumber(std::string(4933, '9')), EOverflow);
    EXPECT_THROW(TextToNumber(std::string(4933, '9') + "abc"), EOverflow);  // a partial value too
    EXPECT_THROW(TextToNumber(std::string(6000, '1') + "e-6000"), EOverflow);
    EXPECT_NO_THROW(TextToNumber(std::string(4900, '9')));
}

TEST(TextToNumber, MegabytesOfInputEndInAValueOrAnError) {
    EXPECT_EQ(TextToNumber(std::string(2'000'000, '0') + "12"), 12);
    EXPECT_EQ(TextToNumber(std::string(2'000'000, ' ')), 0);
    EXPECT_EQ(TextToNumber(std::string(2'000'000, '-')), 0);
    EXPECT_EQ(TextToNumber("0." + std::string(2'000'000, '0') + "1"), 0);
    EXPECT_THROW(TextToNumber(std::string(2'000'000, '7')), EOverflow);
    EXPECT_EQ(TextToNumber(std::string(2'000'000, '\0')), 0);
}

// With at most 19 digits and a power of ten up to 10^27 the conversion does one rounding (the
// scaling), as glibc's correctly rounded strtold does.
TEST(TextToNumber, OneRoundingAgreesWithStrtold) {
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 19);
        std::string text;
        for (int d = 0; d < digits; ++d)
            text += static_cast<char>('0' + random() % 10);
        const int exponent = static_cast<int>(random() % 55) - 27;
        text += "e" + std::to_string(exponent);
        EXPECT_EQ(TextToNumber(text), std::strtold(text.c_str(), nullptr)) << text;
    }
}

TEST(TextToNumber, IntegersBelow2To64AreExact) {
    EXPECT_EQ(TextToNumber("18446744073709551615"), 18446744073709551615.0L);
    EXPECT_EQ(TextToNumber("9223372036854775809"), 9223372036854775809.0L);
    EXPECT_EQ(TextToNumber("00000000000000000000000000000000000000000123"), 123);
}

TEST(TextToNumber, DigitsBeyond2To64RoundEachStep) {
    // 2^64 + 1 and 2^64 + 3 need a 65th bit: m × 10 + digit rounds to nearest, ties to even.
    EXPECT_EQ(TextToNumber("18446744073709551617"), 18446744073709551616.0L);
    EXPECT_EQ(TextToNumber("18446744073709551619"), 18446744073709551620.0L);
}

}  // namespace
