// The application's texts, the same on every front-end: the title from the executable's file
// name, the closing period of an error message, and the text of a failed start-up with what it
// names of the error.
#include "application_title.h"
#include "current_exception.h"
#include "error_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

// One row of either table below. The name becomes part of the test's name, so it must be unique
// within its table and hold only letters and digits.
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

// The folder goes first and the name is then cut at its first period: "/home/a.b/Calc-2.1" gives
// "Calc-2.1", then "Calc-2". A backslash separates folders as well as a slash does. Lower-casing
// works on characters and not on bytes: "×" lies among the Latin capitals but has no lower case,
// so it must stay. Bytes that are not valid UTF-8 pass through unchanged while the "B" between
// them still becomes "b".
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
                    TextCase{"NoFolder", "Orvanta", "Orvanta"}, TextCase{"Empty", "", ""},
                    TextCase{"WindowsPath", "C:\\Program Files\\Orvanta\\ORVANTA.EXE", "Orvanta"},
                    TextCase{"MixedSeparators", "C:\\a.b/c\\Calc.V2.exe", "Calc"},
                    TextCase{"LatinAndGreekLetters", "/bin/ÉCOLE-ΑΒΓ-ŁÓDŹ", "École-αβγ-łódź"},
                    TextCase{"CyrillicBeyondRussian", "/bin/ЁЖІЇЄЎҐ", "Ёжіїєўґ"},
                    TextCase{"FirstLetterOutsideTheTables", "/bin/ĦELLO", "Ħello"},
                    TextCase{"SignsAndDigitsKept", "/bin/X×Y_2-ß€", "X×y_2-ß€"},
                    TextCase{"InvalidUtf8KeptByteForByte", "/bin/A\xC3(B\xFF", "A\xC3(b\xFF"}),
    CaseName);

class Period : public testing::TestWithParam<TextCase> {};

TEST_P(Period, IsAppendedAfterCharactersAboveThePeriod) {
    EXPECT_EQ(MessageWithPeriod(GetParam().input), GetParam().expected);
}

// The rule looks at the last byte alone. Space (32), '!' (33), ')' (41) and '-' (45) lie below the
// period's 46 and add nothing, while ':' (58) does. Cyrillic letters and the closing guillemet end
// in a UTF-8 byte of 128 or more, which has to count as above the period.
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

// The address as the box writes it: every hexadecimal digit of a pointer, 8 or 16.
std::string Address(const std::string& digits) {
    // With 64-bit pointers "1A2B" gets twelve zeros in front. The digits must not outnumber the
    // pointer's, or the unsigned subtraction would wrap round to a huge length.
    return std::string(2 * sizeof(std::uintptr_t) - digits.size(), '0') + digits;
}

// The three calls cover a message without a period, one that already ends in a period and must not
// get a second, and an empty one, which leaves a lone period on the second line.
TEST(StartupErrorText, NamesClassModuleAndAddressThenTheMessage) {
    EXPECT_EQ(
        StartupErrorText("std::bad_alloc", "orvanta", 0x1A2B, "std::bad_alloc"),
        "Exception std::bad_alloc in module orvanta at " + Address("1A2B") + ".\nstd::bad_alloc.");
    EXPECT_EQ(StartupErrorText("JpegError", "orvanta", 0, "Damaged picture."),
              "Exception JpegError in module orvanta at " + Address("0") + ".\nDamaged picture.");
    EXPECT_EQ(StartupErrorText("X", "m", 1, ""),
              "Exception X in module m at " + Address("1") + ".\n.");
}

// Holds its own strings, so they can be checked after the handler has ended and the exception is
// gone.
struct CaughtException {
    std::string className;
    std::string message;
};

// Throws a copy of the value and asks about it inside the handler, because both functions take no
// argument and go by the exception being handled. catch (...) lets one helper serve any type, the
// int below included.
template <class Thrown>
CaughtException Catch(const Thrown& thrown) {
    try {
        throw thrown;
    } catch (...) {
        return {CurrentExceptionClassName(), CurrentExceptionMessage()};
    }
}

// The expected name is the readable, qualified one, not the encoded form that typeid gives with
// GCC or Clang.
TEST(CurrentException, NamesTheClassAndGivesTheMessageOfAStandardError) {
    const CaughtException error = Catch(std::runtime_error("Damaged picture"));
    EXPECT_EQ(error.className, "std::runtime_error");
    EXPECT_EQ(error.message, "Damaged picture");
}

// An int has no what(), so the message is empty, but its type can still be named.
TEST(CurrentException, AnythingElseHasItsTypeNamedAndNoMessage) {
    const CaughtException error = Catch(42);
    EXPECT_EQ(error.className, "int");
    EXPECT_EQ(error.message, "");
}

// No exception is being handled here, and a bare rethrow would end the program through
// std::terminate. Both functions must return their fallback values instead.
TEST(CurrentException, OutsideACatchBlockIsUnknown) {
    EXPECT_EQ(CurrentExceptionClassName(), "unknown");
    EXPECT_EQ(CurrentExceptionMessage(), "");
}

}  // namespace
