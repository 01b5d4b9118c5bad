// ComputeAnswer: the answers of the calculator's edge cases, its faults, and field texts.
#include <gtest/gtest.h>

#include "answer_test_support.h"

namespace {

using Q = Quantity;

// One row of the answer table: the press to make and the whole text it must give. Padding,
// decimals and the sign of a zero are part of that text, so a change in layout fails a row just as
// a wrong number does.
struct AnswerCase {
    const char* name;
    Press press;
    std::string expected;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// AnswerCase. A failing row is then reported by its name instead of a dump of the struct's bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

// In the rows built with Spaced, the count and the text's length add up to 40: 28 before
// "0.0000000000". Approximate rows use 3.14 and ten decimals (2 × 3.14 × 1 = 6.28); exact rows use
// the longer constant and 35 decimals. A text beyond 40 characters is neither cut nor padded, as
// LargeRadiusExactIsWider shows. From 2^120, about 1.33e36, both modes share one exponent form:
// the cube of 1e12 (1e36) is still written out, while 4 × 4e35 = 1.6e36 is not.
const AnswerCase kAnswers[] = {
    {"StartStateEmpty", Circle(""), Spaced(28, "0.0000000000")},
    {"CirclePerimeterApproximate", Circle("1"), Spaced(28, "6.2800000000")},
    {"CirclePerimeterExact", Circle("1", Q::kPerimeter, false),
     Spaced(3, "6.28318530717958623000000000000000000")},
    {"CircleAreaExact", Circle("1", Q::kArea, false),
     Spaced(3, "3.14159265358979312000000000000000000")},
    {"BallAreaApproximate", Figure(9, Q::kArea, {"1", "", "", ""}), Spaced(27, "12.5600000000")},
    {"BallAreaExact", Figure(9, Q::kArea, {"1", "", "", ""}, false),
     Spaced(2, "12.56637061435917246000000000000000000")},
    {"BallVolumeRoundsUp", Figure(9, Q::kVolume, {"1", "", "", ""}), Spaced(28, "4.1866666667")},
    {"TriangleArea345", Figure(4, Q::kArea, {"3", "4", "5", ""}), Spaced(28, "6.0000000000")},
    {"PyramidOn345", Figure(4, Q::kVolume, {"3", "4", "5", "10"}), Spaced(27, "20.0000000000")},
    {"TriangleArea111Approximate", Figure(4, Q::kArea, {"1", "1", "1", ""}),
     Spaced(28, "0.4330127019")},
    {"TriangleArea111Exact", Figure(4, Q::kArea, {"1", "1", "1", ""}, false),
     Spaced(3, "0.43301270189221930000000000000000000")},
    {"TrianglePerimeter", Figure(4, Q::kPerimeter, {"3", "4", "5", ""}),
     Spaced(27, "12.0000000000")},
    {"OctahedronApproximate", Figure(10, Q::kVolume, {"", "2", "", ""}),
     Spaced(28, "3.7712361663")},
    {"OctahedronExact", Figure(10, Q::kVolume, {"", "2", "", ""}, false),
     Spaced(3, "3.77123616632825343000000000000000000")},
    {"TruncatedPyramid", Figure(8, Q::kVolume, {"4", "9", "3", ""}), Spaced(27, "19.0000000000")},
    {"Cylinder", Figure(7, Q::kVolume, {"2", "5", "", ""}), Spaced(27, "62.8000000000")},
    {"TrapezoidPerimeter", Figure(6, Q::kPerimeter, {"2", "3", "4", ""}),
     Spaced(27, "13.0000000000")},
    {"TrapezoidArea", Figure(6, Q::kArea, {"2", "3", "4", ""}), Spaced(27, "10.0000000000")},
    {"ParallelogramPerimeter", Figure(5, Q::kPerimeter, {"", "2", "3", ""}),
     Spaced(27, "10.0000000000")},
    {"ParallelogramArea", Figure(5, Q::kArea, {"", "2", "3", ""}), Spaced(28, "6.0000000000")},
    {"RectangularBox", Figure(3, Q::kVolume, {"4", "2", "3", ""}), Spaced(27, "24.0000000000")},
    {"RectanglePerimeter", Figure(3, Q::kPerimeter, {"", "2", "3", ""}),
     Spaced(27, "10.0000000000")},
    {"RhombusPerimeterReadsSideOnly", Figure(10, Q::kPerimeter, {"", "2", "x", ""}),
     Spaced(28, "8.0000000000")},
    {"RhombusArea", Figure(10, Q::kArea, {"", "2", "3", ""}), Spaced(28, "6.0000000000")},
    {"SquareArea", Figure(2, Q::kArea, {"", "3", "", ""}), Spaced(28, "9.0000000000")},
    {"Cube", Figure(2, Q::kVolume, {"", "3", "", ""}), Spaced(27, "27.0000000000")},
    {"LargeRadiusNoRounding", Circle("123456789"), Spaced(20, "775308634.9200000760")},
    {"LargeRadiusExactIsWider", Circle("123456789", Q::kPerimeter, false),
     "775701882.71637034400000000000000000000000000"},
    {"CubeJustBelow2To120", Figure(2, Q::kVolume, {"", "1e12", "", ""}),
     "1000000000000000042000000000000000000.0000000000"},
    {"CubeExponentForm", Figure(2, Q::kVolume, {"", "1e13", "", ""}),
     Spaced(15, "9.99999999999999940E+0038")},
    {"CubeExponentFormExact", Figure(2, Q::kVolume, {"", "1e13", "", ""}, false),
     Spaced(15, "9.99999999999999940E+0038")},
    {"SquarePerimeterAbove2To120", Figure(2, Q::kPerimeter, {"", "4e35", "", ""}),
     Spaced(15, "1.59999999999999995E+0036")},
    {"RadiusTrailingSpace", Circle("12.5 "), Spaced(27, "78.5000000000")},
    {"RadiusDecimalComma", Circle("2,5"), Spaced(27, "15.7000000000")},
    {"RadiusNegativeTrailingSpace", Circle("-3 "), Spaced(26, "-18.8400000000")},
    {"RadiusSpacesOnlyIsEmpty", Circle("   "), Spaced(28, "0.0000000000")},
    {"RadiusLeadingSpacesAndPlus", Circle("  +2"), Spaced(27, "12.5600000000")},
    {"RadiusExponentForm", Circle("0.5E1"), Spaced(27, "31.4000000000")},
    {"RadiusLonePointIsZero", Circle("."), Spaced(28, "0.0000000000")},
    {"RadiusNegative", Circle("-1"), Spaced(27, "-6.2800000000")},
    {"RadiusNegativeZero", Circle("-0"), Spaced(27, "-0.0000000000")},
    {"SquareUnderflowsToZero", Figure(2, Q::kArea, {"", "1e-300", "", ""}),
     Spaced(28, "0.0000000000")},
    {"InfiniteRadiusFromExponent5120", Circle("1e5120"), Spaced(36, "+Inf")},
    {"NegativeInfiniteRadius", Circle("-1e99999999999999999999"), Spaced(36, "-Inf")},
    {"RadiusBelowExponentMinus5120IsZero", Circle("-1e-5120"), Spaced(27, "-0.0000000000")},
    {"HiddenFieldJunkIgnored", Figure(2, Q::kArea, {"abc", "3", "1.2.3", "-"}),
     Spaced(28, "9.0000000000")},
};

class AnswerTable : public testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerTable, GivesTheAnswerText) {
    const AnswerCase& c = GetParam();
    // A row's name doesn't show what was typed, so a failure also prints the four raw texts. The
    // streamed part is evaluated only when the comparison fails.
    EXPECT_EQ(Compute(c.press), c.expected)
        << "texts: " << c.press.texts[0] << " | " << c.press.texts[1] << " | " << c.press.texts[2]
        << " | " << c.press.texts[3];
}

// The names become parts of the test names, so they must be unique and free of spaces and dashes;
// GoogleTest rejects a suite that breaks this.
INSTANTIATE_TEST_SUITE_P(Calculator, AnswerTable, testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

// Faults: which error, its message, and that figure is set only once the fields are read.
enum class Fault { kInvalidOp, kOverflow, kConvert };

struct FaultCase {
    const char* name;
    Press press;
    // Chooses the one catch branch in which the row may end. An error of another class lands in a
    // different branch and fails there, whatever its message says.
    Fault fault;
    // A null pointer skips the comparison of messages. The row with 5000 digits and an x uses it,
    // since a conversion message quotes the whole text.
    const char* message;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// Texts are taken in order from Edit1. 1e400 fits an extended but not a double, so it overflows
// even in a field the formula doesn't read, and it comes before junk in a later field. 1e6000
// reads as infinity without a fault, which leaves the error to the arithmetic. Sides 1, 1, 5 have
// a half sum of 3.5, and 3.5 × 2.5 × 2.5 × −1.5 is negative under the root. Sides of 1.7e308 have
// a half sum of 2.55e308, above the largest double, about 1.8e308.
const FaultCase kFaults[] = {
    {"ImpossibleTriangle", Figure(4, Q::kArea, {"1", "1", "5", ""}), Fault::kInvalidOp,
     "Invalid floating point operation"},
    {"PyramidOnImpossibleTriangle", Figure(4, Q::kVolume, {"1", "1", "5", "2"}), Fault::kInvalidOp,
     "Invalid floating point operation"},
    {"TruncatedPyramidNegativeProduct", Figure(8, Q::kVolume, {"-4", "9", "3", ""}),
     Fault::kInvalidOp, "Invalid floating point operation"},
    {"InfinityMinusInfinity", Figure(4, Q::kPerimeter, {"1e6000", "-1e6000", "1", ""}),
     Fault::kInvalidOp, "Invalid floating point operation"},
    {"InfinityTimesZero", Figure(3, Q::kArea, {"", "1e6000", "0", ""}), Fault::kInvalidOp,
     "Invalid floating point operation"},
    {"CubeOfHugeEdge", Figure(2, Q::kVolume, {"", "1e200", "", ""}), Fault::kOverflow,
     "Floating point overflow"},
    {"HiddenFieldBeyondDouble", Figure(1, Q::kPerimeter, {"1", "", "1e400", ""}), Fault::kOverflow,
     "Floating point overflow"},
    {"HiddenJunkBeyondDoubleStillFails", Figure(2, Q::kArea, {"", "3", "", "1e400 "}),
     Fault::kOverflow, "Floating point overflow"},
    {"BeyondExtendedRange", Circle("1e5119"), Fault::kOverflow, "Floating point overflow"},
    {"TooManyDigits", Circle(std::string(5000, '9')), Fault::kOverflow, "Floating point overflow"},
    {"HeronHalfSumStoreOverflows", Figure(4, Q::kArea, {"1.7e308", "1.7e308", "1.7e308", ""}),
     Fault::kOverflow, "Floating point overflow"},
    {"HeronAreaStoreOverflows", Figure(4, Q::kArea, {"1e200", "1e200", "1e200", ""}),
     Fault::kOverflow, "Floating point overflow"},
    {"PyramidAreaOverflowBeforeZeroHeight", Figure(4, Q::kVolume, {"1e200", "1e200", "1e200", "0"}),
     Fault::kOverflow, "Floating point overflow"},
    {"TruncatedPyramidSumStoreOverflows", Figure(8, Q::kVolume, {"1.5e308", "1.5e308", "1", ""}),
     Fault::kOverflow, "Floating point overflow"},
    {"ReadRadiusNotANumber", Circle("abc"), Fault::kConvert, "В поле «Edit1» не число: «abc»"},
    {"ReadSideTwoPoints", Figure(2, Q::kArea, {"", "1.2.3", "", ""}), Fault::kConvert,
     "В поле «Edit2» не число: «1.2.3»"},
    {"ReadFieldBareExponent", Figure(3, Q::kArea, {"", "2", "1e", ""}), Fault::kConvert,
     "В поле «Edit3» не число: «1e»"},
    {"ReadFieldLoneMinus", Figure(4, Q::kVolume, {"3", "4", "5", "-"}), Fault::kConvert,
     "В поле «Edit4» не число: «-»"},
    {"ConvertErrorBeforeOverflowOfSameField", Circle(std::string(5000, '9') + "x"), Fault::kConvert,
     nullptr},
    {"EarlierFieldOverflowComesFirst", Figure(3, Q::kArea, {"1e400", "abc", "", ""}),
     Fault::kOverflow, "Floating point overflow"},
    {"EarlierFieldConvertErrorComesFirst", Figure(3, Q::kVolume, {"x", "1e400", "", ""}),
     Fault::kConvert, "В поле «Edit1» не число: «x»"},
};

class FaultTable : public testing::TestWithParam<FaultCase> {};

// Each error class has its own branch, which checks the class against the row before the message.
// An exception of any other type leaves the body, and GoogleTest reports that as a failure too.
TEST_P(FaultTable, RaisesTheErrorAndLeavesNoAnswer) {
    const FaultCase& c = GetParam();
    // Starts at 0, yet the conversion branch expects the press's own code here. Compute therefore
    // has to place that code in the variable before the calculation, and a calculation that fails
    // on a text must leave it alone.
    std::uint8_t figure = 0;
    try {
        const std::string answer = Compute(c.press, figure);
        // FAIL returns from the test at once, and the message shows the answer that came where an
        // error was due.
        FAIL() << "answered " << answer;
    } catch (const EInvalidOp& e) {
        EXPECT_EQ(c.fault, Fault::kInvalidOp);
        EXPECT_STREQ(e.what(), c.message);
    } catch (const EOverflow& e) {
        EXPECT_EQ(c.fault, Fault::kOverflow);
        EXPECT_STREQ(e.what(), c.message);
    } catch (const EConvertError& e) {
        EXPECT_EQ(c.fault, Fault::kConvert);
        if (c.message) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // field() counts from 1 and texts from 0, so an error about Edit4 is compared with
        // texts[3]. The text must come back whole, all 5001 characters of it in the longest row.
        EXPECT_EQ(e.text(), c.press.texts[static_cast<std::size_t>(e.field() - 1)]);
        EXPECT_EQ(figure, c.press.figure) << "figure changed although no field was read";
    }
}

INSTANTIATE_TEST_SUITE_P(Calculator, FaultTable, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ComputeAnswer, AllErrorsShareOneBaseWithTheirMessages) {
    // The objects are deleted through pointers to the base, which is defined only while
    // ECalculationError has a virtual destructor. The checks are EXPECT and not ASSERT, so a wrong
    // message doesn't leave the loop before the delete.
    const ECalculationError* errors[] = {new EInvalidOp, new EZeroDivide, new EOverflow,
                                         new EUnderflow};
    const char* messages[] = {"Invalid floating point operation", "Floating point division by zero",
                              "Floating point overflow", "Floating point underflow"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(errors[i]->what(), messages[i]);
        delete errors[i];
    }
    // Binding the temporary to a const reference keeps it alive until the end of the test, so
    // what() reads a live object.
    const std::exception& convert = EConvertError(2, "abc");
    EXPECT_STREQ(convert.what(), "В поле «Edit2» не число: «abc»");
}

TEST(ComputeAnswer, CircleButtonSetsFigureEvenFromZero) {
    std::uint8_t figure = 0;
    // After the texts come r1, the approximate switch, then perimeter, area and volume. Here that
    // is 2 × 3.14 × 2 = 12.56.
    EXPECT_EQ(ComputeAnswer({"2", "", "", ""}, true, true, true, false, false, figure),
              Spaced(27, "12.5600000000"));
    EXPECT_EQ(figure, 1);
    figure = 7;  // r1 checked wins over a stale code
    // Code 7 has no area formula, so if the stale code were used this call would raise EInvalidOp
    // instead of giving 3.14 × 1².
    EXPECT_EQ(ComputeAnswer({"1", "", "", ""}, true, true, false, true, false, figure),
              Spaced(28, "3.1400000000"));
    EXPECT_EQ(figure, 1);
}

TEST(ComputeAnswer, OverflowWhileReadingLeavesFigureUntouched) {
    std::uint8_t figure = 0;
    // Edit1 is a good radius and r1 is checked, so a successful call would set figure to 1. Edit3
    // plays no part in the circle, but its overflow must stop the call before that assignment.
    EXPECT_THROW(ComputeAnswer({"1", "", "1e400", ""}, true, true, true, false, false, figure),
                 EOverflow);
    EXPECT_EQ(figure, 0);
}

TEST(ComputeAnswer, FailureThenGoodCalculationIsRight) {
    // Each failure is followed by a good calculation, and the rounds repeat, so state left behind
    // by an error, such as a raised floating-point flag, would spoil a later answer. All three
    // kinds of error take a turn.
    for (int round = 0; round < 3; ++round) {
        EXPECT_THROW(Compute(Figure(4, Q::kArea, {"1", "1", "5", ""})), EInvalidOp);
        EXPECT_EQ(Compute(Figure(4, Q::kArea, {"3", "4", "5", ""})), Spaced(28, "6.0000000000"));
        EXPECT_THROW(Compute(Figure(2, Q::kVolume, {"", "1e200", "", ""})), EOverflow);
        EXPECT_EQ(Compute(Circle("1", Q::kPerimeter, false)),
                  Spaced(3, "6.28318530717958623000000000000000000"));
        EXPECT_THROW(Compute(Circle("abc")), EConvertError);
        EXPECT_EQ(Compute(Circle("2")), Spaced(27, "12.5600000000"));
    }
}

// Pairs without a formula: codes the window never combines with that quantity.
struct NoFormulaCase {
    Quantity quantity;
    std::uint8_t figure;
};

class NoFormula : public testing::TestWithParam<NoFormulaCase> {};

TEST_P(NoFormula, RaisesInvalidOpAndReadsNoField) {
    // All four texts are junk, so getting EInvalidOp and not EConvertError shows that the missing
    // formula is found without converting a field.
    Press press = Figure(GetParam().figure, GetParam().quantity, {"abc", "x", "1..", "-"});
    EXPECT_THROW(Compute(press), EInvalidOp);
    press.texts[2] = "1e400";  // the overflow rule still holds for every field
    // Junk still stands in Edit1 and Edit2, before the large number, and must not raise a
    // conversion error. The overflow in turn has to come before the complaint about the missing
    // formula.
    EXPECT_THROW(Compute(press), EOverflow);
}

// Codes 11 and 255 lie above 10, the highest code with a formula in these tables. Code 0 has no
// area here because r1 is not checked; with r1 it is a circle, as a row of kReadFields shows.
INSTANTIATE_TEST_SUITE_P(Calculator, NoFormula,
                         testing::Values(NoFormulaCase{Q::kPerimeter, 0},
                                         NoFormulaCase{Q::kPerimeter, 7},
                                         NoFormulaCase{Q::kPerimeter, 8},
                                         NoFormulaCase{Q::kPerimeter, 9},
                                         NoFormulaCase{Q::kArea, 0}, NoFormulaCase{Q::kArea, 7},
                                         NoFormulaCase{Q::kArea, 8}, NoFormulaCase{Q::kVolume, 0},
                                         NoFormulaCase{Q::kVolume, 1}, NoFormulaCase{Q::kVolume, 5},
                                         NoFormulaCase{Q::kVolume, 6}, NoFormulaCase{Q::kArea, 11},
                                         NoFormulaCase{Q::kVolume, 255}));

TEST(ComputeAnswer, NoQuantityCheckedIsInvalidOp) {
    std::uint8_t figure = 2;
    // The side is a valid 3 and the square has all three formulas, so the error can come only from
    // the lack of a checked quantity.
    EXPECT_THROW(ComputeAnswer({"", "3", "", ""}, false, true, false, false, false, figure),
                 EInvalidOp);
}

TEST(ComputeAnswer, SeveralQuantitiesCheckedTheLastFormulaWins) {
    std::uint8_t figure = 2;
    // perimeter 12, then area 9 overwrites it
    EXPECT_EQ(ComputeAnswer({"", "3", "", ""}, false, true, true, true, false, figure),
              Spaced(28, "9.0000000000"));
    // the ball has no perimeter; its area stands
    figure = 9;
    // A missing formula is an error only if no checked quantity has one. Here the perimeter is
    // passed over and the area gives 4 × 3.14 × 1² = 12.56.
    EXPECT_EQ(ComputeAnswer({"1", "", "", ""}, false, true, true, true, false, figure),
              Spaced(27, "12.5600000000"));
}

// Which fields each formula reads: junk there stops it, junk elsewhere does not.
struct ReadFieldsCase {
    const char* name;
    Quantity quantity;
    std::uint8_t figure;
    // Makes the press a circle whatever figure says; the row with figure 0 has a formula only
    // because of it.
    bool r1;
    unsigned read;  // bit 0: Edit1 … bit 3: Edit4
};

void PrintTo(const ReadFieldsCase& c, std::ostream* os) { *os << c.name; }

// With the circle's area counted under code 1, these 22 rows and eight of the NoFormula pairs
// cover all 30 combinations of codes 1 to 10 with the three quantities. A new formula therefore
// means moving its pair from that list to this one.
const ReadFieldsCase kReadFields[] = {
    {"CirclePerimeter", Q::kPerimeter, 1, true, 0b0001},
    {"CircleAreaFromFigureZero", Q::kArea, 0, true, 0b0001},
    {"SquarePerimeter", Q::kPerimeter, 2, false, 0b0010},
    {"SquareArea", Q::kArea, 2, false, 0b0010},
    {"Cube", Q::kVolume, 2, false, 0b0010},
    {"RectanglePerimeter", Q::kPerimeter, 3, false, 0b0110},
    {"RectangleArea", Q::kArea, 3, false, 0b0110},
    {"RectangularBox", Q::kVolume, 3, false, 0b0111},
    {"TrianglePerimeter", Q::kPerimeter, 4, false, 0b0111},
    {"TriangleArea", Q::kArea, 4, false, 0b0111},
    {"Pyramid", Q::kVolume, 4, false, 0b1111},
    {"ParallelogramPerimeter", Q::kPerimeter, 5, false, 0b0110},
    {"ParallelogramArea", Q::kArea, 5, false, 0b0110},
    {"TrapezoidPerimeter", Q::kPerimeter, 6, false, 0b0111},
    {"TrapezoidArea", Q::kArea, 6, false, 0b0111},
    {"Cylinder", Q::kVolume, 7, false, 0b0011},
    {"TruncatedPyramid", Q::kVolume, 8, false, 0b0111},
    {"BallArea", Q::kArea, 9, false, 0b0001},
    {"BallVolume", Q::kVolume, 9, false, 0b0001},
    {"RhombusPerimeter", Q::kPerimeter, 10, false, 0b0010},
    {"RhombusArea", Q::kArea, 10, false, 0b0110},
    {"Octahedron", Q::kVolume, 10, false, 0b0010},
};

class ReadFields : public testing::TestWithParam<ReadFieldsCase> {};

TEST_P(ReadFields, JunkStopsOnlyAFieldTheFormulaReads) {
    const ReadFieldsCase& c = GetParam();
    for (int field = 0; field < 4; ++field) {
        // Fives suit every formula: as a triangle they are equilateral with a half sum of 7.5, so
        // the root is real. The one junk text set below is then the only possible cause of an
        // error.
        Press press = Figure(c.figure, c.quantity, {"5", "5", "5", "5"});
        press.r1 = c.r1;
        press.texts[static_cast<std::size_t>(field)] = "1.2.3";
        std::uint8_t figure = 0;
        // For 0b0110 the bits of fields 1 and 2 are set, so junk in Edit2 or Edit3 must raise an
        // error, while junk in Edit1 or Edit4 must not.
        if (c.read & (1u << field)) {
            try {
                Compute(press, figure);
                ADD_FAILURE() << "Edit" << field + 1 << " should be read";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.field(), field + 1);
                EXPECT_EQ(e.text(), "1.2.3");
                // The code must be as the press gave it. The row CircleAreaFromFigureZero makes
                // this count: it expects 0, although a successful circle calculation would have
                // set 1.
                EXPECT_EQ(figure, c.figure);
            }
        } else {
            EXPECT_NO_THROW(Compute(press, figure)) << "Edit" << field + 1 << " is not read";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Calculator, ReadFields, testing::ValuesIn(kReadFields),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
