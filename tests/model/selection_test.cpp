// Figure selection and quantity switching on the model of the main window: every
// (quantity, figure) pair reached by a click in that quantity and by a switch into it.
#include "expected_layouts.h"
#include "model_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace expected;

namespace {

// Runs the handler of the figure `code` by checking it from another figure.
void ClickFigure(ModelWindow& window, std::uint8_t code) {
    const ControlId button = kFigureButtonByCode[code];
    // Clicking a button that is already checked runs nothing, so another figure is selected first.
    // r2 and r3 serve for this because both are enabled in all three quantities.
    window.model.Click(button == r2 ? r3 : r2);
    ASSERT_FALSE(window.model.Checked(button));
    window.model.Click(button);
}

// Compares all ten figure buttons and the three quantity buttons, so a second checked button or a
// caption left over from the previous quantity is caught as well as a wrong selection.
void ExpectButtons(const ControlModel& model, Quantity quantity, std::uint8_t checkedCode) {
    const FigureButtons& buttons = FigureButtonsIn(quantity);
    for (std::uint8_t code = 1; code <= 10; ++code) {
        const ControlId button = kFigureButtonByCode[code];
        SCOPED_TRACE(Definition(button).name);
        EXPECT_EQ(model.Caption(button), buttons.captions[code - 1]);
        EXPECT_EQ(model.Enabled(button), buttons.enabled[code - 1]);
        EXPECT_EQ(model.Checked(button), code == checkedCode);
    }
    for (Quantity each : {Perimeter, Area, Volume})
        EXPECT_EQ(model.Checked(QuantityButton(each)), each == quantity) << QuantityName(each);
}

class ClickInQuantity : public testing::TestWithParam<ClickLayout> {};

// The quantity is clicked first because it decides which figure buttons are enabled. For
// ob_cylinder the clicks are ob, r2, r7; in the perimeter r7 would be disabled and its click
// ignored.
TEST_P(ClickInQuantity, ShowsTheFigureForTheQuantity) {
    const ClickLayout& row = GetParam();
    ModelWindow window;
    window.model.Click(QuantityButton(row.quantity));
    ClickFigure(window, row.code);

    // The global `figure` is checked apart from the layout, since the window could show the right
    // fields while the stored code is wrong.
    EXPECT_EQ(figure, row.code);
    EXPECT_EQ(Snapshot(window.model), row.layout);
    ExpectButtons(window.model, row.quantity, row.code);
    EXPECT_TRUE(window.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryPair, ClickInQuantity, testing::ValuesIn(kClickLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// One switch to test. The code is the figure's code before the switch, and CodeAfterSwitch gives
// the one expected afterwards.
struct SwitchCase {
    std::string name;
    std::optional<Quantity> from;  // none: straight from the start state
    std::uint8_t code;             // the figure clicked before the switch
    Quantity to;
};

void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

// Each of the 22 click rows gives two cases, one for each other quantity, and the two start cases
// make 46. Deriving them from the click table means a new row brings its own switch tests.
std::vector<SwitchCase> SwitchCases() {
    std::vector<SwitchCase> cases = {{"start_to_pl", std::nullopt, 1, Area},
                                     {"start_to_ob", std::nullopt, 1, Volume}};
    for (const ClickLayout& row : kClickLayouts)
        for (Quantity to : {Perimeter, Area, Volume})
            if (to != row.quantity)
                cases.push_back({std::string(row.name) + "_to_" + QuantityName(to), row.quantity,
                                 row.code, to});
    return cases;
}

// What a fresh click would show, but for what the switch does on purpose: the bare perimeter
// sums, and the rhombus and the octahedron keeping each other's fields.
Layout ExpectedAfterSwitch(const SwitchCase& c, std::uint8_t code) {
    // The lookup cannot give nullptr here, because CodeAfterSwitch has already replaced the codes
    // that have no row in the new quantity.
    Layout layout = *ClickLayoutOf(c.to, code);
    if (c.to == Perimeter)
        if (std::optional<std::string> bare = BarePerimeterFormula(code)) layout.for1 = *bare;
    // A switch from the octahedron to the perimeter leaves only the edge field, where a fresh
    // click on the rhombus would show a side and a height.
    if (code == 10 && c.from == Volume && c.to == Perimeter) layout.fields = kOctahedron;
    // In the area the height is shown again, so only the label of Edit2 differs from a clicked
    // rhombus.
    if (code == 10 && c.from == Volume && c.to == Area) layout.fields.labels[1] = kEdge;
    // An empty `from` also compares unequal to Volume, but the start case reaches this with code
    // 9, so the condition on code 10 keeps it out.
    if (code == 10 && c.from != Volume && c.to == Volume) layout.fields = kRhombus;
    return layout;
}

class SwitchInto : public testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchInto, MovesTheSelectionAndShowsItForTheQuantity) {
    const SwitchCase& c = GetParam();
    ModelWindow window;
    // Without a starting quantity nothing is clicked beforehand, and the switch acts on an
    // untouched window. There `figure` is still 0 while the case carries code 1 for the checked
    // circle, so start_to_pl expects 1 and start_to_ob expects 9.
    if (c.from) {
        window.model.Click(QuantityButton(*c.from));
        ClickFigure(window, c.code);
    }
    window.model.Click(QuantityButton(c.to));

    const std::uint8_t code = CodeAfterSwitch(c.to, c.code);
    EXPECT_EQ(figure, code);
    EXPECT_EQ(Snapshot(window.model), ExpectedAfterSwitch(c, code));
    ExpectButtons(window.model, c.to, code);
    EXPECT_TRUE(window.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(EveryPair, SwitchInto, testing::ValuesIn(SwitchCases()),
                         [](const auto& info) { return info.param.name; });

TEST(StartState, IsTheDesignWithTheCirclesPerimeterLayout) {
    ModelWindow window;
    for (const ControlDefinition& def : MainFormControls()) {
        SCOPED_TRACE(def.name);
        EXPECT_EQ(window.model.Caption(def.id), def.caption);
        EXPECT_EQ(window.model.Text(def.id), "");
        EXPECT_EQ(window.model.Visible(def.id), def.visible);
        EXPECT_EQ(window.model.Enabled(def.id), def.enabled);
        EXPECT_EQ(window.model.Checked(def.id), def.checked);
    }
    // Zero means that no figure handler has run yet, even though r1 is checked and the circle's
    // layout is already on screen.
    EXPECT_EQ(figure, 0);
    EXPECT_EQ(Snapshot(window.model), *ClickLayoutOf(Perimeter, 1));
    ExpectButtons(window.model, Perimeter, 1);
    EXPECT_TRUE(window.model.Checked(n));
    EXPECT_FALSE(window.model.Checked(t));
}

TEST(StartState, EveryNewWindowStartsWithFigureZero) {
    {
        // The first window lives in its own block so that it is gone before the second is built.
        // `figure` is global and would still hold 2 if a new window did not reset it.
        ModelWindow first;
        first.model.Click(r2);
        ASSERT_EQ(figure, 2);
    }
    ModelWindow second;
    EXPECT_EQ(figure, 0);
}

// Presses that must change nothing at all: no property is written and `figure` stays.
class Inert : public testing::TestWithParam<std::pair<const char*, std::vector<ControlId>>> {};

TEST_P(Inert, ChangesNothing) {
    ModelWindow window;
    const std::vector<ControlId>& clicks = GetParam().second;
    // All clicks but the last are preparation. Writing i + 1 < size avoids subtracting from an
    // unsigned size, and a single-click case skips the loop.
    for (std::size_t i = 0; i + 1 < clicks.size(); ++i)
        window.model.Click(clicks[i]);
    const std::uint8_t figureBefore = figure;
    int writes = 0;
    // Attached only after the preparation, so the count covers the last click alone.
    window.model.SetObserver([&](ControlId, Property) { ++writes; });
    window.model.Click(clicks.back());
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(figure, figureBefore);
}

// The last click of each list falls on a checked button, a disabled one, or a control that is no
// button. In checked_quantity, pl is clicked again after r4, which must not reselect or redraw
// anything.
INSTANTIATE_TEST_SUITE_P(
    Clicks, Inert,
    testing::Values(std::pair{"checked_r1_at_start", std::vector{r1}},
                    std::pair{"checked_pr_at_start", std::vector{pr}},
                    std::pair{"checked_n_at_start", std::vector{n}},
                    std::pair{"checked_figure", std::vector{ob, r8, r8}},
                    std::pair{"checked_quantity", std::vector{pl, r4, pl}},
                    std::pair{"disabled_cylinder_in_perimeter", std::vector{r7}},
                    std::pair{"disabled_frustum_in_area", std::vector{pl, r8}},
                    std::pair{"disabled_ball_in_perimeter", std::vector{r9}},
                    std::pair{"disabled_circle_in_volume", std::vector{ob, r1}},
                    std::pair{"disabled_trapezoid_in_volume", std::vector{ob, r6}},
                    std::pair{"label", std::vector{Label1}},
                    std::pair{"picture", std::vector{krug}}),
    [](const auto& info) { return std::string(info.param.first); });

TEST(Precision, CheckingExactUnchecksApproximateAndNothingElse) {
    ModelWindow window;
    std::vector<std::pair<ControlId, Property>> writes;
    window.model.SetObserver([&](ControlId id, Property p) { writes.emplace_back(id, p); });
    window.model.Click(t);
    // The observer reports which property changed but not its new value, so the order of the
    // writes is checked here and the resulting states separately below.
    EXPECT_EQ(writes, (std::vector<std::pair<ControlId, Property>>{{t, Property::Checked},
                                                                   {n, Property::Checked}}));
    EXPECT_TRUE(window.model.Checked(t));
    EXPECT_FALSE(window.model.Checked(n));
    EXPECT_EQ(figure, 0);
}

// The rhombus and the octahedron share r10 and keep each other's fields across switches.
TEST(QuantitySwitch, RhombusAndOctahedronCarryTheirFieldsThroughEverySwitch) {
    ModelWindow window;
    window.model.Click(ob);
    window.model.Click(r10);
    EXPECT_EQ(Snapshot(window.model), *ClickLayoutOf(Volume, 10));

    window.model.Click(pr);  // the edge field alone serves the perimeter
    EXPECT_EQ(Snapshot(window.model), (Layout{kOctahedron, romb, "4a", ""}));

    window.model.Click(pl);  // the height comes back, the first label stays the edge's
    EXPECT_EQ(Snapshot(window.model),
              (Layout{{{"", kEdge, kHeight, ""}, {false, true, true, false}}, romb, "S=a*h", ""}));

    window.model.Click(ob);
    // The height field is still shown although a clicked octahedron has only its edge. The label
    // in Edit2 is also the edge's, unlike in a switch from a freshly clicked rhombus, because it
    // has been carried along from the first step.
    EXPECT_EQ(Snapshot(window.model),
              (Layout{{{"", kEdge, kHeight, ""}, {false, true, true, false}},
                      okta,
                      "    V = (a  2  )/3",
                      "3   1/2"}));
    EXPECT_EQ(figure, 10);
    EXPECT_TRUE(window.model.Checked(r10));
}

TEST(QuantitySwitch, TheBallFromPerimeterIsCheckedWhileStillDisabled) {
    ModelWindow window;
    // Starts as true so that the test also fails if the handler is never called.
    bool r9EnabledWhenItRan = true;
    // The replacement handler records the state and then calls the real one; without that call
    // `figure` and the layout would not be updated and the later checks would fail.
    window.model.BindOnClick(r9, [&] {
        r9EnabledWhenItRan = window.model.Enabled(r9);
        window.logic.r9Click();
    });
    window.model.Click(ob);
    // A user's click on the disabled r9 does nothing, yet the switch must still run its handler.
    // The button is enabled only later in the same switch, as the check after it shows.
    EXPECT_FALSE(r9EnabledWhenItRan);
    EXPECT_EQ(figure, 9);
    EXPECT_TRUE(window.model.Enabled(r9));
    EXPECT_EQ(Snapshot(window.model), *ClickLayoutOf(Volume, 9));
}

TEST(QuantitySwitch, NestedFigureHandlerAlreadySeesTheNewQuantity) {
    ModelWindow window;
    window.model.Click(ob);
    // The cylinder is chosen because the area has no formula for it, so the switch has to move the
    // selection to r2 and run that handler from within its own.
    window.model.Click(r7);
    bool sawArea = false;
    window.model.BindOnClick(r2, [&] {
        // All three buttons are checked, since a handler that ran with two quantities checked, or
        // with the old one, could pick the wrong formula.
        sawArea =
            window.model.Checked(pl) && !window.model.Checked(ob) && !window.model.Checked(pr);
        window.logic.r2Click();
    });
    window.model.Click(pl);
    EXPECT_TRUE(sawArea);
    EXPECT_EQ(figure, 2);
}

TEST(Fields, TextTypedIntoAFieldSurvivesWhileItIsHidden) {
    ModelWindow window;
    window.model.SetText(Edit1, "12.5");
    window.model.Click(r2);
    ASSERT_FALSE(window.model.Visible(Edit1));
    window.model.SetText(Edit2, "3");
    // The figure code stays 2 through this switch, so no other figure brings Edit1 back before r3
    // is clicked.
    window.model.Click(ob);  // the square becomes the cube: only Edit2 still
    window.model.Click(r3);  // the box shows Edit1 again, as its height
    EXPECT_TRUE(window.model.Visible(Edit1));
    EXPECT_EQ(window.model.Text(Edit1), "12.5");
    EXPECT_EQ(window.model.Text(Edit2), "3");
}

}  // namespace
