// The calculation is integer code: whatever the processor's floating-point unit is set to (its
// rounding, its flags, even exceptions that trap), the answers are the same, and the unit is left
// as it was found, so nothing carries over between presses or to the rest of the program.
#include <gtest/gtest.h>

#include <cfenv>

#include "answer_test_support.h"

namespace {

// The answers of the rounding-sensitive presses, under the default settings.
struct Expected {
    Press press;
    std::string answer;
};

const Expected kPresses[] = {
    {Circle("1", Quantity::kArea, false), Spaced(3, "3.14159265358979312000000000000000000")},
    {Figure(4, Quantity::kArea, {"1", "1", "1", ""}, false),
     Spaced(3, "0.43301270189221930000000000000000000")},
    {Figure(10, Quantity::kVolume, {"", "2", "", ""}, false),
     Spaced(3, "3.77123616632825343000000000000000000")},
    {Figure(2, Quantity::kArea, {"", "1e-300", "", ""}), Spaced(28, "0.0000000000")},
    {Circle("123456789", Quantity::kPerimeter, false),
     "775701882.71637034400000000000000000000000000"},
};

class UnderAnyProcessorState : public testing::TestWithParam<int> {};

TEST_P(UnderAnyProcessorState, SameAnswersAndTheStateIsLeftAlone) {
    const int rounding = GetParam();
    if (std::fesetround(rounding) != 0) GTEST_SKIP() << "rounding mode not supported here";
    std::feraiseexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    // glibc raises overflow by arithmetic on ARM and s390x, which raises inexact with it.
    const int raised = std::fetestexcept(FE_ALL_EXCEPT);
    for (const Expected& e : kPresses)
        EXPECT_EQ(Compute(e.press), e.answer);
    EXPECT_THROW(Compute(Figure(4, Quantity::kArea, {"1", "1", "5", ""})), EInvalidOp);
    EXPECT_THROW(Compute(Figure(2, Quantity::kVolume, {"", "1e200", "", ""})), EOverflow);
    EXPECT_EQ(std::fegetround(), rounding);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), raised);
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
}

// Flags the caller left behind do not fail a good calculation, and a fault leaves none behind.
TEST(ProcessorState, NoFlagIsReadOrLeftBehind) {
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_THROW(Compute(Figure(2, Quantity::kVolume, {"", "1e200", "", ""})), EOverflow);
    EXPECT_THROW(TextToNumber(std::string(5000, '9')), EOverflow);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

INSTANTIATE_TEST_SUITE_P(RoundingModes, UnderAnyProcessorState,
                         testing::Values(FE_TONEAREST
#ifdef FE_UPWARD
                                         ,
                                         FE_UPWARD
#endif
#ifdef FE_DOWNWARD
                                         ,
                                         FE_DOWNWARD
#endif
#ifdef FE_TOWARDZERO
                                         ,
                                         FE_TOWARDZERO
#endif
                                         ));

}  // namespace
