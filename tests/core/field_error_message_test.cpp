// The message of a field that holds no number: cut by characters, never inside one.
#include <gtest/gtest.h>

#include <string>

#include "calculation.h"

namespace {

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(FieldErrorMessage, NamesTheCaptionAndTheText) {
    EXPECT_EQ(FieldErrorMessage("Радиус (R)", "abc"), "В поле «Радиус (R)» не число: «abc»");
    EXPECT_EQ(FieldErrorMessage("Сторона (a)", ""), "В поле «Сторона (a)» не число: «»");
}

TEST(FieldErrorMessage, FortyCharactersShownWhole) {
    const std::string forty = Repeat("я", 40);  // 80 bytes, 40 characters
    EXPECT_EQ(FieldErrorMessage("Высота (H)", forty),
              "В поле «Высота (H)» не число: «" + forty + "»");
}

TEST(FieldErrorMessage, LongerTextCutAtFortyCharactersWithEllipsis) {
    EXPECT_EQ(FieldErrorMessage("a", Repeat("ж", 41)),
              "В поле «a» не число: «" + Repeat("ж", 40) + "…»");
    EXPECT_EQ(FieldErrorMessage("a", Repeat("x", 39) + "€€€"),
              "В поле «a» не число: «" + Repeat("x", 39) + "€…»");
    EXPECT_EQ(FieldErrorMessage("a", Repeat("1", 100000)),
              "В поле «a» не число: «" + Repeat("1", 40) + "…»");
}

// A NUL would cut the message where it is taken as a C string (what()), a line break would
// break the line, a tab shows as nothing: every control character shows escaped, as one character
// of the text.
TEST(FieldErrorMessage, ControlCharactersShowEscaped) {
    const std::string text = std::string("1\0", 2) + "2\n3\t\x7f\r\x1b";
    const std::string message = FieldErrorMessage("Радиус (R)", text);
    EXPECT_EQ(message, "В поле «Радиус (R)» не число: «1\\x002\\n3\\t\\x7F\\r\\x1B»");
    EXPECT_EQ(std::string(EConvertError(1, text).what()),
              "В поле «Edit1» не число: «1\\x002\\n3\\t\\x7F\\r\\x1B»");
    EXPECT_EQ(FieldErrorMessage("a", Repeat(std::string(1, '\0'), 41)),
              "В поле «a» не число: «" + Repeat("\\x00", 40) + "…»");
    EXPECT_EQ(FieldErrorMessage("Радиус (R)", "2.5\t\t7"),
              "В поле «Радиус (R)» не число: «2.5\\t\\t7»");
}

TEST(FieldErrorMessage, ConvertErrorUsesTheFieldName) {
    const EConvertError error(3, Repeat("q", 50));
    EXPECT_EQ(error.field(), 3);
    EXPECT_EQ(error.text(), Repeat("q", 50));
    EXPECT_EQ(std::string(error.what()), "В поле «Edit3» не число: «" + Repeat("q", 40) + "…»");
}

}  // namespace
