// TextToNumber: the conversion's examples, its limits, and agreement with a correctly rounded
// reference where one rounding is all the conversion does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "calculation.h"
#include "exact_decimal.h"
#include "extended_values.h"

namespace {

using namespace extended_values;
using exact_decimal::WithinHalfUnits;
using orvanta::Abs;
using orvanta::Negate;

// 0.1, 1e32 and 1e4932 rounded to the nearest extended.
constexpr Extended kTenth = Extended::FromBits(0x3FFB, 0xCCCCCCCCCCCCCCCD);
constexpr Extended k1e32 = Extended::FromBits(0x4069, 0x9DC5ADA82B70B59E);
// The exponent field 0x7FFE is the highest a finite value can have: 1e4932 still fits under the
// maximum of about 1.19e4932, and 1e4933 does not.
constexpr Extended k1e4932 = Extended::FromBits(0x7FFE, 0xD72CB2A95C7EF6CD);

// One row of the table below. When `overflows` is set, `expected` is not read, so the value given
// there is only a filler.
struct TextCase {
    const char* name;
    std::string text;
    Extended expected;
    bool overflows = false;  // raises EOverflow instead of giving `expected`
};

// GoogleTest finds this overload through the argument's type and uses it to show the failing row
// by name and text.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name << " \"" << c.text << "\""; }

// A text that stops being a number partway gives the digits read so far, with the point and sign
// dropped: "1.2.3" and "-12x" give 12, and "2.5" with a line break gives 25. An exponent cut short
// is different, as "15e-" keeps 15. Fraction digits lower the exponent before the limit applies:
// 5001 of them with e5000 leave 10^-1. The NUL row splits its literal so that "\0" does not absorb
// the 2 as an octal digit, and passes the length 3 so that the string goes on past the NUL.
const TextCase kTexts[] = {
    {"Plain", "7", Ext(7)},
    {"LeadingSpaceAndPlus", " +7", Ext(7)},
    {"TrailingPoint", "7.", Ext(7)},
    {"PointThenDigit", ".5", Ext(0.5)},
    {"ExponentForm", "1.5e1", Ext(15)},
    {"CapitalExponentNegative", "25E-1", Ext(2.5)},
    {"Empty", "", Ext(0)},
    {"SpacesOnly", "    ", Ext(0)},
    {"LoneMinus", "-", Ext(0)},
    {"Letters", "abc", Ext(0)},
    {"LonePoint", ".", Ext(0)},
    {"ExponentWithoutDigitsBefore", "E5", Ext(0)},
    {"DecimalComma", "2,5", Ext(2.5)},
    {"TrailingSpace", "12.5 ", Ext(12.5)},
    {"TabsAroundCountAsSpaces", "\t2.5\t", Ext(2.5)},
    {"LineFromASpreadsheet", " 7 \t ", Ext(7)},
    {"TabInsidePartialValue", "2\t5", Ext(2)},
    {"LineBreakIsNoSpace", "2.5\n", Ext(25)},
    {"NegativeTrailingSpace", "-3 ", Ext(-3)},
    {"SurroundingSpaces", "  -1,25e2   ", Ext(-125)},
    {"ExponentCutShort", "1e", Ext(1)},
    {"ExponentSignCutShort", "15e-", Ext(15)},
    {"TwoPointsPartialValue", "1.2.3", Ext(12)},
    {"TwoCommasPartialValue", "1,2,3", Ext(12)},
    {"InnerSpacePartialValue", "12 5", Ext(12)},
    {"SignedJunkHasNoSign", "-12x", Ext(12)},
    {"NulByteStopsTheScan",
     std::string("4\0"
                 "2",
                 3),
     Ext(4)},
    {"OneTableStepIsCorrectlyRounded", "1e32", k1e32},
    {"FarBelowTheRangeIsZero", "1e-5119", Ext(0)},
    {"FractionDigitsCountTowardsTheLimit", "0." + std::string(5000, '0') + "1e5000", kTenth},
    {"AboveTheExtendedRangeWithExponent4931", "12e4931", Ext(0), true},
    {"LongDigitsAtExponentMinus5120AreZero", "1" + std::string(200, '0') + "e-5120", Ext(0)},
};

class TextExamples : public testing::TestWithParam<TextCase> {};

TEST_P(TextExamples, ConvertsToItsValue) {
    const TextCase& c = GetParam();
    if (c.overflows) {
        EXPECT_THROW(TextToNumber(c.text), EOverflow);
        return;
    }
    EXPECT_EQ(TextToNumber(c.text), c.expected);  // the same bits, the sign included
}

// The row's name becomes part of the test's name, so names in the table must be unique and made of
// letters and digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Conversion, TextExamples, testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextToNumber, BeyondTheDoubleRangeIsStillAnExtendedValue) {
    EXPECT_TRUE(WithinHalfUnits(TextToNumber("1e400"), 1, 400, 4));
}

// The comparison is on bits, so +0 and -0 differ here. The sign has to survive an all-zero
// mantissa as well as an exponent so low that the value vanishes.
TEST(TextToNumber, NegativeZeroKeepsItsSign) {
    EXPECT_EQ(TextToNumber("-0"), Ext(-0.0));
    EXPECT_EQ(TextToNumber("-0.000e7"), Ext(-0.0));
    EXPECT_EQ(TextToNumber("0"), Ext(0.0));
    EXPECT_EQ(TextToNumber("-1e-6000"), Ext(-0.0));
}

// Two different endings meet at 5120. From 4933 to 5119 the scaling runs and raises EOverflow for
// "1"; from 5120 on the exponent alone decides and gives a signed infinity without raising.
TEST(TextToNumber, ExponentOf5120OrMoreIsInfinityOrZero) {
    const Extended inf = Extended::Infinity();
    EXPECT_EQ(TextToNumber("1e5120"), inf);
    EXPECT_EQ(TextToNumber("0e5120"), inf);  // whatever the digits
    EXPECT_EQ(TextToNumber("-1e5120"), Negate(inf));
    EXPECT_EQ(TextToNumber("1e-5120"), Ext(0));
    EXPECT_THROW(TextToNumber("1e5119"), EOverflow);
    EXPECT_THROW(TextToNumber("1e4933"), EOverflow);
    EXPECT_EQ(TextToNumber("1e4932"), k1e4932);
}

// The exponents sit just past the int range, where wrapping would give believable but wrong
// results: 2147483648 would turn negative and yield 0, and 4294967296 would become 0 and yield -5.
TEST(TextToNumber, ExponentDigitsBeyondIntSaturate) {
    const Extended inf = Extended::Infinity();
    EXPECT_EQ(TextToNumber("1e2147483648"), inf);
    EXPECT_EQ(TextToNumber("1e99999999999999999999999999999"), inf);
    EXPECT_EQ(TextToNumber("1e-2147483649"), Ext(0));
    EXPECT_EQ(TextToNumber("1e-99999999999999999999999999999"), Ext(0));
    EXPECT_EQ(TextToNumber("-5e4294967296"), Negate(inf));
}

TEST(TextToNumber, DigitsBeyondTheExtendedRangeOverflow) {
    EXPECT_THROW(TextToNumber(std::string(4933, '9')), EOverflow);
    EXPECT_THROW(TextToNumber(std::string(4933, '9') + "abc"), EOverflow);  // a partial value too
    // The value is about 0.11, but the digits are gathered before the exponent is applied, and
    // 6000 of them pass the extended range on the way.
    EXPECT_THROW(TextToNumber(std::string(6000, '1') + "e-6000"), EOverflow);
    EXPECT_NO_THROW(TextToNumber(std::string(4900, '9')));
}

// Scans of two million characters, each reaching a different end: leading zeros that add nothing,
// blanks, repeated signs, a fraction that pushes the exponent to -2000001, an overflow, and a NUL
// as the first character.
TEST(TextToNumber, MegabytesOfInputEndInAValueOrAnError) {
    EXPECT_EQ(TextToNumber(std::string(2'000'000, '0') + "12"), Ext(12));
    EXPECT_EQ(TextToNumber(std::string(2'000'000, ' ')), Ext(0));
    EXPECT_EQ(TextToNumber(std::string(2'000'000, '-')), Ext(0));
    EXPECT_EQ(TextToNumber("0." + std::string(2'000'000, '0') + "1"), Ext(0));
    EXPECT_THROW(TextToNumber(std::string(2'000'000, '7')), EOverflow);
    EXPECT_EQ(TextToNumber(std::string(2'000'000, '\0')), Ext(0));
}

// With at most 19 digits and a power of ten up to 10^27 the conversion does one rounding (the
// scaling): it gives the extended value nearest to the decimal.
TEST(TextToNumber, OneRoundingGivesTheNearest) {
    // A fixed seed and plain remainders give the same texts on every run, so a failure can be
    // repeated.
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        // At most 19 digits keep `n` at or below 10^19 - 1, which is less than 2^64, so the
        // reference integer cannot wrap.
        const int digits = 1 + static_cast<int>(random() % 19);
        std::uint64_t n = 0;
        std::string text;
        for (int d = 0; d < digits; ++d) {
            const int digit = static_cast<int>(random() % 10);
            n = n * 10 + static_cast<std::uint64_t>(digit);
            text += static_cast<char>('0' + digit);
        }
        // The remainder 0 to 54 less 27 gives exponents from -27 to 27, the powers that are exact
        // in extended.
        const int exponent = static_cast<int>(random() % 55) - 27;
        text += "e" + std::to_string(exponent);
        if (n == 0) continue;
        EXPECT_TRUE(WithinHalfUnits(TextToNumber(text), n, exponent, 1)) << text;
    }
}

// Plain decimals (a sign, up to 19 digits, a point anywhere) are read by a shorter path than texts
// with an exponent: both give the nearest extended, bit for bit the same.
TEST(TextToNumber, PlainDecimalsAreTheNearestAsWithAnExponent) {
    std::mt19937_64 random(20250611);
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 19);
        // The range is -1 to `digits`: 0 puts the point before the first digit, and `digits` puts
        // it after the last, which the loop does not reach and the line after it adds.
        const int point = static_cast<int>(random() % (digits + 2)) - 1;  // -1: none
        const int sign = static_cast<int>(random() % 3);
        std::uint64_t n = 0;
        std::string text = sign == 0 ? "" : sign == 1 ? "-" : "+";
        for (int d = 0; d < digits; ++d) {
            if (d == point) text += random() % 2 ? '.' : ',';
            const int digit = static_cast<int>(random() % 10);
            n = n * 10 + static_cast<std::uint64_t>(digit);
            text += static_cast<char>('0' + digit);
        }
        if (point == digits) text += '.';
        // The exponent is minus the number of digits after the point: "1.25" has 3 digits and its
        // point at 1, so it is 125 with exponent 1 - 3 = -2.
        const int exponent = point < 0 || point == digits ? 0 : point - digits;
        const Extended value = TextToNumber(text);
        // Adding "e0" leaves the value alone but sends the text down the path for exponents, so
        // the two readings can be compared.
        EXPECT_EQ(value, TextToNumber(text + "e0")) << text;
        EXPECT_EQ(value.Negative(), sign == 1) << text;
        if (n != 0) {
            EXPECT_TRUE(WithinHalfUnits(Abs(value), n, exponent, 1)) << text;
        }
    }
    EXPECT_EQ(TextToNumber("9999999999999999999"), orvanta::FromUint64(9999999999999999999u));
    EXPECT_EQ(TextToNumber(".9999999999999999999"), TextToNumber(".9999999999999999999e0"));
    EXPECT_EQ(TextToNumber("99999999999999999999"), TextToNumber("99999999999999999999e0"));
    // A minus followed by a lone point keeps its sign, unlike the lone "-" of the table, which
    // gives +0.
    EXPECT_EQ(TextToNumber("-."), Negate(Ext(0)));
    EXPECT_EQ(TextToNumber("-0.000"), Negate(Ext(0)));
}

TEST(TextToNumber, IntegersBelow2To64AreExact) {
    EXPECT_EQ(TextToNumber("18446744073709551615"), orvanta::FromUint64(18446744073709551615u));
    EXPECT_EQ(TextToNumber("9223372036854775809"), orvanta::FromUint64(9223372036854775809u));
    EXPECT_EQ(TextToNumber("00000000000000000000000000000000000000000123"), Ext(123));
}

TEST(TextToNumber, DigitsBeyond2To64RoundEachStep) {
    // 2^64 + 1 and 2^64 + 3 need a 65th bit: m × 10 + digit rounds to nearest, ties to even.
    EXPECT_EQ(TextToNumber("18446744073709551617"), Extended::FromBits(0x403F, 0x8000000000000000));
    // Above 2^64 neighbouring values are 2 apart, so 2^64 + 3 is halfway between 2^64 + 2, with an
    // odd significand, and 2^64 + 4, whose significand ends in 2. The tie goes to the even one.
    EXPECT_EQ(TextToNumber("18446744073709551619"), Extended::FromBits(0x403F, 0x8000000000000002));
}

}  // namespace
