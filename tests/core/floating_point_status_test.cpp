// The floating-point status around a calculation: clean afterwards whatever happened, and
// independent of what the caller left in it, so nothing carries over between presses.
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>

#include "answer_test_support.h"

namespace {

std::uint16_t ControlWord() {
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void LoadControlWord(std::uint16_t word) {
    asm volatile("fnclex\n\tfldcw %0" : : "m"(word) : "memory");
}

bool StatusIsClean() { return std::fetestexcept(FE_ALL_EXCEPT) == 0; }

TEST(FloatingPointStatus, CleanAfterSuccessAndAfterEachFault) {
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(Compute(Circle("1", Quantity::kArea, false)),
              Spaced(3, "3.14159265358979312000000000000000000"));
    EXPECT_TRUE(StatusIsClean());
    EXPECT_THROW(Compute(Figure(4, Quantity::kArea, {"1", "1", "5", ""})), EInvalidOp);
    EXPECT_TRUE(StatusIsClean());
    EXPECT_THROW(Compute(Figure(2, Quantity::kVolume, {"", "1e200", "", ""})), EOverflow);
    EXPECT_TRUE(StatusIsClean());
    EXPECT_THROW(Compute(Circle("1e5119")), EOverflow);
    EXPECT_TRUE(StatusIsClean());
    EXPECT_EQ(Compute(Figure(2, Quantity::kArea, {"", "1e-300", "", ""})),
              Spaced(28, "0.0000000000"));
    EXPECT_TRUE(StatusIsClean()) << "underflow and inexact must not stay behind";
}

// The conversions alone, like the C library's, may leave inexact or underflow set; no fault flag.
TEST(FloatingPointStatus, ConversionsLeaveNoFaultFlag) {
    constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_THROW(TextToNumber(std::string(5000, '9')), EOverflow);
    EXPECT_EQ(std::fetestexcept(kFaultFlags), 0);
    EXPECT_THROW(ScaleByPowerOfTen(1, 5000), EOverflow);
    EXPECT_EQ(std::fetestexcept(kFaultFlags), 0);
    EXPECT_EQ(ScaleByPowerOfTen(3, -5000), 0);
    EXPECT_EQ(std::fetestexcept(kFaultFlags), 0);
    NumberToText(std::numeric_limits<long double>::max(), 40, 35);
    EXPECT_EQ(std::fetestexcept(kFaultFlags), 0);
}

TEST(FloatingPointStatus, FlagsLeftByTheCallerDoNotFailAGoodCalculation) {
    std::feraiseexcept(FE_INVALID | FE_OVERFLOW | FE_DIVBYZERO);
    EXPECT_EQ(Compute(Figure(4, Quantity::kArea, {"3", "4", "5", ""})), Spaced(28, "6.0000000000"));
    EXPECT_TRUE(StatusIsClean());
    const std::string manyDigits = "123456789012345678901234567890";  // checked for overflow
    const long double fromClean = TextToNumber(manyDigits);
    const long double scaledFromClean = ScaleByPowerOfTen(1, 4000);
    std::feraiseexcept(FE_OVERFLOW);
    EXPECT_EQ(TextToNumber("2,5"), 2.5L);
    EXPECT_EQ(TextToNumber(manyDigits), fromClean);
    std::feraiseexcept(FE_OVERFLOW | FE_INVALID);
    EXPECT_EQ(ScaleByPowerOfTen(1, 4000), scaledFromClean);
    std::feclearexcept(FE_ALL_EXCEPT);
}

// A caller with the traps unmasked and the precision cut to 53 bits (as another run time might
// leave the unit) still gets extended answers and errors, not a signal, and its settings back.
TEST(FloatingPointStatus, IndependentOfTheCallersControlWord) {
    const std::uint16_t original = ControlWord();
    const std::uint16_t unmaskedDoublePrecision = 0x0272;  // IM, ZM, OM clear; 53-bit precision
    LoadControlWord(unmaskedDoublePrecision);
    std::string exact, overflow, invalid;
    try {
        exact = Compute(Circle("1", Quantity::kPerimeter, false));
    } catch (const std::exception& e) {
        exact = e.what();
    }
    try {
        Compute(Figure(2, Quantity::kVolume, {"", "1e200", "", ""}));
    } catch (const std::exception& e) {
        overflow = e.what();
    }
    try {
        Compute(Figure(4, Quantity::kArea, {"1", "1", "5", ""}));
    } catch (const std::exception& e) {
        invalid = e.what();
    }
    const std::uint16_t after = ControlWord();
    LoadControlWord(original);
    EXPECT_EQ(exact, Spaced(3, "6.28318530717958623000000000000000000"));
    EXPECT_EQ(overflow, "Floating point overflow");
    EXPECT_EQ(invalid, "Invalid floating point operation");
    EXPECT_EQ(after, unmaskedDoublePrecision);
}

TEST(FloatingPointStatus, RoundingModeOfTheCallerDoesNotChangeAnswers) {
    std::fesetround(FE_UPWARD);
    const std::string up = Compute(Figure(4, Quantity::kArea, {"1", "1", "1", ""}, false));
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(up, Spaced(3, "0.43301270189221930000000000000000000"));
}

}  // namespace
