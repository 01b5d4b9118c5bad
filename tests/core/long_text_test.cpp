// Field texts of a megabyte: in a field the formula reads, a text that is no number gives the
// field error with its first 40 characters; in a field it does not read, it changes nothing.
#include <gtest/gtest.h>

#include "answer_test_support.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

std::string Junk() { return std::string(kMegabyte, 'x'); }

struct LongTextCase {
    const char* name;
    Press (*press)();       // made as the case runs, so the program's start-up builds no megabytes
    std::string answer;     // empty when the press fails with the field error below
    int errorField = 0;     // 1..4
    std::string shownText;  // the message's cut text
};

void PrintTo(const LongTextCase& c, std::ostream* os) { *os << c.name; }

const std::string kFortyX(40, 'x');

const LongTextCase kLongTexts[] = {
    {"JunkInTheRadius", [] { return Circle(Junk()); }, "", 1, kFortyX + "…"},
    {"DigitsThenJunkInTheRadius", [] { return Circle(std::string(kMegabyte, '1') + "x"); }, "", 1,
     std::string(40, '1') + "…"},
    {"JunkInASideOfTheTriangle",
     [] {
         return Figure(4, Quantity::kArea, {"3", "4", Junk(), ""});
     },
     "", 3, kFortyX + "…"},
    {"JunkInTheUnreadEdit3",
     [] {
         return Figure(1, Quantity::kPerimeter, {"2", "", Junk(), ""});
     },
     Spaced(27, "12.5600000000"), 0, ""},
    {"JunkInEveryUnreadField",
     [] {
         return Figure(2, Quantity::kVolume, {Junk(), "3", Junk(), Junk()});
     },
     Spaced(27, "27.0000000000"), 0, ""},
    {"MegabyteOfZerosInAnUnreadField",
     [] {
         return Figure(2, Quantity::kArea, {std::string(kMegabyte, '0'), "3", "", ""});
     },
     Spaced(28, "9.0000000000"), 0, ""},
    {"NumberInAMegabyteOfSpaces",
     [] { return Circle(std::string(kMegabyte / 2, ' ') + "2" + std::string(kMegabyte / 2, ' ')); },
     Spaced(27, "12.5600000000"), 0, ""},
    {"TinyNumberOfAMegabyteOfDigits",
     [] { return Circle("0." + std::string(kMegabyte, '0') + "1"); }, Spaced(28, "0.0000000000"), 0,
     ""},
};

class LongText : public testing::TestWithParam<LongTextCase> {};

TEST_P(LongText, GivesTheFieldErrorOrChangesNothing) {
    const LongTextCase& c = GetParam();
    const Press press = c.press();
    std::uint8_t figure = 0;
    if (!c.answer.empty()) {
        EXPECT_EQ(Compute(press, figure), c.answer);
        return;
    }
    try {
        Compute(press, figure);
        FAIL() << "no field error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.field(), c.errorField);
        EXPECT_EQ(error.text(), press.texts[static_cast<std::size_t>(c.errorField - 1)]);
        EXPECT_EQ(std::string(error.what()), "В поле «Edit" + std::to_string(c.errorField) +
                                                 "» не число: «" + c.shownText + "»");
    }
    EXPECT_EQ(figure, press.figure) << "a field error leaves figure as it was";
}

INSTANTIATE_TEST_SUITE_P(Megabyte, LongText, testing::ValuesIn(kLongTexts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
