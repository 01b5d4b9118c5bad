// "Вычислить" on the model of the window: the answer lands in Label8; an error leaves Label8 as
// it was and reaches the error display, and the program goes on.
#include "model_window.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using enum ControlId;

// Builds the padding in front of expected answers. The ten-decimal answers are 40 characters wide
// in all: 28 spaces and "0.0000000000", or 27 and "12.5600000000".
std::string Spaces(int count) { return std::string(count, ' '); }

// One press of Button1. A non-empty error makes it a failing case, and the answer is then not
// looked at.
struct ComputeCase {
    const char* name;
    std::vector<ControlId> clicks;  // from the start state, after typing
    std::array<std::string, 4> texts;
    std::string answer;  // empty when the press fails
    std::string error;   // the message the error display receives
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const ComputeCase& c, std::ostream* out) { *out << c.name; }

class Compute : public testing::TestWithParam<ComputeCase> {};

TEST_P(Compute, AnswerGoesToLabel8OrTheErrorToTheDisplay) {
    const ComputeCase& c = GetParam();
    ModelWindow window;
    const std::array<ControlId, 4> edits = {Edit1, Edit2, Edit3, Edit4};
    // Texts are set before the clicks and whether or not the edit is showing, so a case can leave
    // a value in a field that its figure does not use.
    for (int i = 0; i < 4; ++i)
        window.model.SetText(edits[i], c.texts[i]);
    for (ControlId id : c.clicks)
        window.model.Click(id);
    // Taken after the clicks, so the failing branch measures only what the press itself did to
    // Label8.
    const std::string before = window.model.Caption(Label8);

    window.model.Click(Button1);

    if (c.error.empty()) {
        EXPECT_EQ(window.model.Caption(Label8), c.answer);
        EXPECT_TRUE(window.errors.empty());
    } else {
        EXPECT_EQ(window.model.Caption(Label8), before);
        // Comparing the whole vector also proves that the error was shown just once.
        EXPECT_EQ(window.errors, std::vector<std::string>{c.error});
    }
}

const std::string kFortyA(40, 'a');

// The answers can be checked by hand. With 3.14 for pi, radius 2 gives 2 x 3.14 x 2 = 12.56, and a
// ball of radius 1 gives area 4 x 3.14 = 12.56 and volume 12.56 / 3 = 4.1866666667. The pyramid
// stands on a 3-4-5 triangle of area 6, so height 10 gives 6 x 10 / 3 = 20. The frustum is 3 x (4
// + 9 + 6) / 3 = 19, where 6 is the root of 4 x 9. The cube of 1e200 is 1e600, above the largest
// double, about 1.8e308. The long text has 43 characters, of which the message keeps 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, Compute,
    testing::Values(
        ComputeCase{"start_empty_fields", {}, {"", "", "", ""}, Spaces(28) + "0.0000000000", ""},
        ComputeCase{"circle_perimeter", {}, {"2", "", "", ""}, Spaces(27) + "12.5600000000", ""},
        ComputeCase{"circle_perimeter_exact",
                    {ControlId::t},
                    {"1", "", "", ""},
                    Spaces(3) + "6.28318530717958623000000000000000000",
                    ""},
        ComputeCase{"ball_area", {pl, r9}, {"1", "", "", ""}, Spaces(27) + "12.5600000000", ""},
        ComputeCase{
            "ball_volume_from_start", {ob}, {"1", "", "", ""}, Spaces(28) + "4.1866666667", ""},
        ComputeCase{"pyramid", {ob, r4}, {"3", "4", "5", "10"}, Spaces(27) + "20.0000000000", ""},
        ComputeCase{"octahedron", {ob, r10}, {"", "2", "", ""}, Spaces(28) + "3.7712361663", ""},
        ComputeCase{"box", {ob, r3}, {"4", "2", "3", ""}, Spaces(27) + "24.0000000000", ""},
        ComputeCase{"frustum", {ob, r8}, {"4", "9", "3", ""}, Spaces(27) + "19.0000000000", ""},
        ComputeCase{"impossible_triangle",
                    {pl, r4},
                    {"1", "1", "5", ""},
                    "",
                    "Invalid floating point operation"},
        ComputeCase{
            "cube_beyond_double", {ob, r2}, {"", "1e200", "", ""}, "", "Floating point overflow"},
        ComputeCase{
            "overflow_in_hidden_field", {}, {"1", "", "1e400", ""}, "", "Floating point overflow"},
        ComputeCase{"field_not_a_number",
                    {},
                    {"abc", "", "", ""},
                    "",
                    "В поле «Радиус (R)» не число: «abc»"},
        ComputeCase{"field_named_by_its_current_label",
                    {r10, ob},
                    {"", "x", "", ""},
                    "",
                    "В поле «Первая сторона (a)» не число: «x»"},
        ComputeCase{"long_field_text_is_cut",
                    {r2},
                    {"", kFortyA + "bcd", "", ""},
                    "",
                    "В поле «Сторона (a)» не число: «" + kFortyA + "…»"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputeButton, FromStartTheCircleIsTakenAndFigureBecomesOne) {
    ModelWindow window;
    // figure is shared by all windows rather than held in one, so the test first makes sure that
    // building a window has set it to 0.
    ASSERT_EQ(figure, 0);
    window.model.Click(Button1);
    EXPECT_EQ(figure, 1);
}

TEST(ComputeButton, AFieldErrorLeavesFigureAndLabel8AndTheProgramGoesOn) {
    ModelWindow window;
    window.model.SetText(Edit1, "2");
    window.model.Click(Button1);
    const std::string first = window.model.Caption(Label8);
    // Stops the test here if the first answer is wrong, since the last part compares a second
    // window's answer with it.
    ASSERT_EQ(first, Spaces(27) + "12.5600000000");

    ModelWindow fresh;  // figure back to 0 with r1 checked
    // Two numbers in one field are not a number. The press fails before figure is set, so it is
    // still 0 below and Label8 is still empty.
    fresh.model.SetText(Edit1, "2 3");
    fresh.model.Click(Button1);
    EXPECT_EQ(figure, 0);
    EXPECT_EQ(fresh.model.Caption(Label8), "");
    ASSERT_EQ(fresh.errors.size(), 1u);

    fresh.model.SetText(Edit1, "2");
    fresh.model.Click(Button1);
    // The same window answers after its error, and figure moves to 1 only with this successful
    // press.
    EXPECT_EQ(fresh.model.Caption(Label8), first);
    EXPECT_EQ(figure, 1);
}

TEST(ComputeButton, AnErrorKeepsThePreviousAnswer) {
    ModelWindow window;
    window.model.Click(pl);
    window.model.Click(r4);
    // The first element spells out std::pair so that the list's type can be deduced; the others
    // are plain braces converted to it.
    for (auto [edit, text] : {std::pair{Edit1, "3"}, {Edit2, "4"}, {Edit3, "5"}})
        window.model.SetText(edit, text);
    window.model.Click(Button1);
    // Sides 3, 4 and 5 make a right triangle of area 3 x 4 / 2 = 6. This must hold first, or there
    // would be no earlier answer to keep.
    ASSERT_EQ(window.model.Caption(Label8), Spaces(28) + "6.0000000000");

    // No triangle has sides 3, 4 and 50, as 3 + 4 is less than 50, so the press fails and the 6
    // must stay.
    window.model.SetText(Edit3, "50");
    window.model.Click(Button1);
    EXPECT_EQ(window.model.Caption(Label8), Spaces(28) + "6.0000000000");
    EXPECT_EQ(window.errors, std::vector<std::string>{"Invalid floating point operation"});
}

// Stands in for a front-end: it overrides the hooks through which the form's logic asks the window
// to act, and records the calls instead of opening or closing anything.
struct WindowActions : MainFormLogic {
    using MainFormLogic::MainFormLogic;
    int aboutShown = 0;
    int closed = 0;
    std::vector<std::string> answersWritten;  // Label8 as each AnswerWritten found it
    void ShowAboutModal() override { ++aboutShown; }
    void CloseMainForm() override { ++closed; }
    // Reads the caption at the moment of the call, so a notice sent before Label8 was written
    // would record the old text and fail the test.
    void AnswerWritten() override { answersWritten.push_back(model.Caption(Label8)); }
};

TEST(OtherButtons, AboutAndExitAskTheWindow) {
    ControlModel model;
    // The logic is built on this model, so clicks made on the model arrive at the overrides above.
    WindowActions window(model);
    model.Click(Button2);
    model.Click(Button2);
    model.Click(Button3);
    EXPECT_EQ(window.aboutShown, 2);
    EXPECT_EQ(window.closed, 1);
    EXPECT_TRUE(window.answersWritten.empty());
}

// A screen reader is told of every answer written, a repeated one too, and of no failed press.
TEST(ComputeButton, TellsTheWindowOfEveryAnswerWrittenAndOfNoFailure) {
    ControlModel model;
    // The failing press below needs a display to go to; its text does not matter here.
    model.SetErrorDisplay([](const std::string&) {});
    WindowActions window(model);
    model.SetText(Edit1, "2");
    model.Click(Button1);
    // The second press writes the same caption again. An observer that hears only of changes would
    // stay silent, so the repeated entry must come from AnswerWritten.
    model.Click(Button1);
    model.SetText(Edit1, "x");
    model.Click(Button1);
    const std::string answer = Spaces(27) + "12.5600000000";
    EXPECT_EQ(window.answersWritten, (std::vector<std::string>{answer, answer}));
}

}  // namespace
