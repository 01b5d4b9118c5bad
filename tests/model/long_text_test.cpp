// "Вычислить" on the window's model with a megabyte in a field: the field error names the field by
// its label and shows the text's first 40 characters; in a hidden field the text changes nothing.
#include "model_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using enum ControlId;

const std::string kMegabyteOfJunk((1 << 20), 'x');

TEST(LongTextOnTheModel, InTheRadiusGivesTheFieldErrorCutToFortyCharacters) {
    ModelWindow window;
    window.model.SetText(Edit1, kMegabyteOfJunk);
    window.model.Click(Button1);
    EXPECT_EQ(window.errors, std::vector<std::string>{"В поле «Радиус (R)» не число: «" +
                                                      std::string(40, 'x') + "…»"});
    EXPECT_EQ(window.model.Caption(Label8), "");
    EXPECT_EQ(window.model.Text(Edit1), kMegabyteOfJunk);
}

TEST(LongTextOnTheModel, InAHiddenFieldChangesNothing) {
    ModelWindow window;
    window.model.Click(r3);  // the rectangle shows Edit2 and Edit3
    ASSERT_TRUE(window.model.Visible(Edit3));
    window.model.SetText(Edit3, kMegabyteOfJunk);
    window.model.Click(r1);  // the circle hides Edit3, which keeps its text
    ASSERT_FALSE(window.model.Visible(Edit3));
    window.model.SetText(Edit1, "2");
    window.model.Click(Button1);
    EXPECT_TRUE(window.errors.empty());
    EXPECT_EQ(window.model.Caption(Label8), std::string(27, ' ') + "12.5600000000");
    EXPECT_EQ(window.model.Text(Edit3), kMegabyteOfJunk);
}

}  // namespace
