// The error display's text rules: the application title from the executable's file name, the
// closing period, and the text of a failed start-up.
#include "error_display.h"
#include "error_report.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct TextCase {
    const char* name;
    std::string input;
    std::string expected;
};

std::string CaseName(const testing::TestParamInfo<TextCase>& info) { return info.param.name; }

class ApplicationTitle : public testing::TestWithParam<TextCase> {};

TEST_P(ApplicationTitle, FollowsTheExecutablesFileName) {
    EXPECT_EQ(ApplicationTitleFromPath(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, ApplicationTitle,
    testing::Values(TextCase{"PlainName", "/usr/bin/orvanta", "orvanta"},
                    TextCase{"CutAtTheFirstPeriod", "/opt/CALC.V2.EXE", "Calc"},
                    TextCase{"LowerCaseAlreadyKept", "calc.exe", "calc"},
                    TextCase{"OnlyTheFirstLetterKeepsItsCase", "/x/ORVANTA", "Orvanta"},
                    TextCase{"FirstLetterLowerStaysLower", "oRVANTA", "orvanta"},
                    TextCase{"FolderPeriodsDoNotCount", "/home/a.b/Calc-2.1", "Calc-2"},
                    TextCase{"DigitFirst", "/bin/2GO.bin", "2go"},
                    TextCase{"CyrillicName", "/bin/ОРВАНТА.exe", "Орванта"},
                    TextCase{"LeadingPeriodGivesEmptyTitle", "/bin/.hidden", ""},
                    TextCase{"NoFolder", "Orvanta", "Orvanta"}, TextCase{"Empty", "", ""}),
    CaseName);

class Period : public testing::TestWithParam<TextCase> {};

TEST_P(Period, IsAppendedAfterCharactersAboveThePeriod) {
    EXPECT_EQ(MessageWithPeriod(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, Period,
    testing::Values(TextCase{"Letter", "Invalid floating point operation",
                             "Invalid floating point operation."},
                    TextCase{"Digit", "Code 7", "Code 7."},
                    TextCase{"Slash", "a/", "a/."},  // '/' is 47, just above the period
                    TextCase{"Colon", "Reason:", "Reason:."},
                    TextCase{"CyrillicLetter", "не число", "не число."},
                    TextCase{"GuillemetAfterQuotedText", "не число: «abc»", "не число: «abc»."},
                    TextCase{"Period", "Done.", "Done."},
                    TextCase{"ExclamationMark", "Stop!", "Stop!"},
                    TextCase{"ClosingParenthesis", "(see above)", "(see above)"},
                    TextCase{"Hyphen", "a -", "a -"}, TextCase{"Space", "trailing ", "trailing "},
                    TextCase{"LineFeed", "line\n", "line\n"}, TextCase{"Empty", "", ""}),
    CaseName);

TEST(StartupErrorText, NamesClassModuleAndAddressThenTheMessage) {
    EXPECT_EQ(StartupErrorText("std::bad_alloc", "orvanta", 0x1A2B, "std::bad_alloc"),
              "Exception std::bad_alloc in module orvanta at 0000000000001A2B.\nstd::bad_alloc.");
    EXPECT_EQ(StartupErrorText("JpegError", "orvanta", 0, "Damaged picture."),
              "Exception JpegError in module orvanta at 0000000000000000.\nDamaged picture.");
    EXPECT_EQ(StartupErrorText("X", "m", 1, ""), "Exception X in module m at 0000000000000001.\n.");
}

TEST(RunGuarded, AnErrorGoesToTheErrorBoxAndNoFurther) {
    std::vector<std::string> texts;
    SetErrorBox([&](const std::string& caption, const std::string& text) {
        EXPECT_EQ(caption, "error_display_test");  // this executable's title
        texts.push_back(text);
    });
    RunGuarded([] { throw std::runtime_error("Broken"); });
    RunGuarded([] { throw 42; });
    RunGuarded([] {});
    SetErrorBox([](const std::string&, const std::string&) { throw std::runtime_error("box"); });
    EXPECT_NO_THROW(RunGuarded([] { throw std::runtime_error("unseen"); }));
    SetErrorBox({});
    EXPECT_EQ(texts, (std::vector<std::string>{"Broken.", "Unknown error."}));
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);  // the title comes from the running executable
    SetErrorDisplay(ShowError);                // as the program does at start-up
    return RUN_ALL_TESTS();
}
