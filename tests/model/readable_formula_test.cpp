// The formula read as one text: for2's exponents after their symbols in for1, the spaces that
// only placed them dropped.
#include "readable_formula.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

struct FormulaCase {
    const char* name;
    std::string for1;
    std::string for2;
    std::string read;
};

void PrintTo(const FormulaCase& row, std::ostream* out) { *out << row.name; }

const FormulaCase kCases[] = {
    {"no_exponent", "P=2пr", "", "P=2пr"},
    {"bare_sum_as_shown", "2a+2b", "", "2a+2b"},
    {"square_after_the_letter", "     S=пr", "2", "S=пr²"},
    {"cube_inside_parentheses", "V=  ( 4пr )/3", "3", "V=(4пr³)/3"},
    {"exponent_in_the_middle", "V=S*h=пr*h", "    2", "V=S*h=пr²*h"},
    {"fraction_exponent", "S=(p/2(p/2-a)(p/2-b)(p/2-c))", std::string(43, ' ') + "1/2",
     "S=(p/2(p/2-a)(p/2-b)(p/2-c))^(1/2)"},
    {"two_exponents_in_order", "    V = (a  2  )/3", "3   1/2", "V=(a³2^(1/2))/3"},
    // While a handler is between its two writes the exponent may be missing or stale.
    {"exponent_not_yet_written", "      S=a", "", "S=a"},
    {"stale_exponent_of_another_formula", "P=4a", "2", "P=4a"},
};

class ReadableFormulaTest : public testing::TestWithParam<FormulaCase> {};

TEST_P(ReadableFormulaTest, PutsEachExponentAfterItsSymbol) {
    const FormulaCase& row = GetParam();
    EXPECT_EQ(ReadableFormula(row.for1, row.for2), row.read);
}

INSTANTIATE_TEST_SUITE_P(Formulas, ReadableFormulaTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the window places the exponents: after the symbol each one follows, whatever the
// spaces in front of it; nothing while the two labels do not belong together.
TEST(ExponentBasesTest, NamesTheSymbolEachExponentFollows) {
    using Bases = std::vector<std::string_view>;
    EXPECT_EQ(ExponentBases("     S=пr", "2"), Bases{"     S=пr"});
    EXPECT_EQ(ExponentBases("V=S*h=пr*h", "    2"), Bases{"V=S*h=пr"});
    EXPECT_EQ(ExponentBases("V=  ( 4пr )/3", "3"), Bases{"V=  ( 4пr"});
    EXPECT_EQ(ExponentBases("    V = (a  2  )/3", "3   1/2"),
              (Bases{"    V = (a", "    V = (a  2"}));
    EXPECT_EQ(ExponentBases("S=(p/2(p/2-a)(p/2-b)(p/2-c))", std::string(43, ' ') + "1/2"),
              Bases{"S=(p/2(p/2-a)(p/2-b)(p/2-c))"});
    EXPECT_EQ(ExponentBases("P=4a", "2"), Bases{});
    EXPECT_EQ(ExponentBases("      S=a", ""), Bases{});
    EXPECT_EQ(ExponentBases("    V = (a  2  )/3", "3"), Bases{});
    EXPECT_EQ(ExponentRuns("3   1/2"), (Bases{"3", "1/2"}));
}

}  // namespace
