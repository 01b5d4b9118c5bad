// Tens of thousands of random clicks, keystrokes and presses of "Вычислить" from the start state,
// checking after each one what must always hold in the window.
#include "expected_layouts.h"
#include "model_window.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

using namespace expected;

namespace {

constexpr std::array<ControlId, 4> kEdits = {Edit1, Edit2, Edit3, Edit4};

// The (quantity, figure) pairs the window can reach; the figure buttons have a formula for each.
bool PairCanOccur(Quantity quantity, std::uint8_t code) {
    return ClickLayoutOf(quantity, code) != nullptr;
}

Quantity CheckedQuantity(const ControlModel& model) {
    if (model.Checked(pl)) return Area;
    if (model.Checked(ob)) return Volume;
    return Perimeter;
}

std::uint8_t CheckedFigure(const ControlModel& model) {
    std::uint8_t checked = 0;
    for (std::uint8_t code = 1; code <= 10; ++code)
        if (model.Checked(kFigureButtonByCode[code])) {
            EXPECT_EQ(checked, 0) << "two figure buttons checked";
            checked = code;
        }
    return checked;
}

// The layout must be what a click on the checked figure would write in the checked quantity,
// apart from what a quantity switch leaves on purpose.
void ExpectLayoutOfAFreshClick(const Layout& actual, Quantity quantity, std::uint8_t code) {
    Layout expected = *ClickLayoutOf(quantity, code);
    if (quantity == Perimeter)
        if (auto bare = BarePerimeterFormula(code); bare && actual.for1 == *bare)
            expected.for1 = *bare;
    if (code == 10) {
        // The rhombus's first side and the octahedron's edge share Edit2, whichever label it has;
        // outside the area the height field may stay from the other one's layout.
        if (actual.fields.labels[1] == kEdge || actual.fields.labels[1] == kFirstSide)
            expected.fields.labels[1] = actual.fields.labels[1];
        if (quantity != Area && actual.fields.shown[2] != expected.fields.shown[2]) {
            expected.fields.labels[2] = actual.fields.shown[2] ? kHeight : "";
            expected.fields.shown[2] = actual.fields.shown[2];
        }
    }
    EXPECT_EQ(actual, expected);
}

TEST(RandomActions, InvariantsHoldAfterEveryAction) {
    constexpr int kActions = 40000;
    const std::vector<ControlId> clickable = {r1, r2,  r3, r4, r5, r6, r7, r8,
                                              r9, r10, pr, pl, ob, n,  t,  Button1};
    const std::vector<std::string> texts = {"",      "1",     "2.5", "3",   "0,5",   "-1",
                                            "1e200", "1e400", "abc", " 7 ", "1e5120"};
    std::mt19937_64 random(20261217);
    const auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };

    ModelWindow window;
    ControlModel& model = window.model;
    // A copy of every property kept up to date by the observer alone: the Qt window's view.
    std::array<ControlState, kControlCount> mirror;
    for (const ControlDefinition& def : MainFormControls())
        mirror[Index(def.id)] = model[def.id];
    model.SetObserver([&](ControlId id, Property) { mirror[Index(id)] = model[id]; });
    std::array<std::string, 4> typed{};
    bool selectionRan = false;
    int answers = 0;

    for (int step = 0; step < kActions; ++step) {
        const std::size_t errorsBefore = window.errors.size();
        const std::string label8Before = model.Caption(Label8);
        const int choice = static_cast<int>(pick(8));
        ControlId acted = Orvanta;
        if (choice < 2) {  // typing into a visible field
            std::vector<ControlId> visible;
            for (ControlId edit : kEdits)
                if (model.Visible(edit)) visible.push_back(edit);
            acted = visible[pick(visible.size())];
            const std::string text = texts[pick(texts.size())];
            model.SetText(acted, text);
            typed[acted == Edit1 ? 0 : acted == Edit2 ? 1 : acted == Edit3 ? 2 : 3] = text;
        } else {
            acted = clickable[pick(clickable.size())];
            const bool runsSelection = acted != Button1 && acted != n && acted != t &&
                                       model.Enabled(acted) && !model.Checked(acted);
            if (acted == Button1) {
                // Never a pair without a formula: code 0 only ever stands with r1 checked.
                const std::uint8_t code = model.Checked(r1) ? 1 : figure;
                ASSERT_TRUE(PairCanOccur(CheckedQuantity(model), code))
                    << "step " << step << ": " << QuantityName(CheckedQuantity(model)) << " "
                    << int(code);
            }
            model.Click(acted);
            selectionRan = selectionRan || runsSelection;
        }
        SCOPED_TRACE("step " + std::to_string(step) + " after " +
                     std::string(Definition(acted).name));

        const Quantity quantity = CheckedQuantity(model);
        const std::uint8_t checked = CheckedFigure(model);
        ASSERT_NE(checked, 0);
        if (selectionRan || figure != 0)
            ASSERT_EQ(figure, checked);
        else
            ASSERT_TRUE(model.Checked(r1));
        ASSERT_TRUE(model.Enabled(kFigureButtonByCode[checked]));
        ASSERT_TRUE(PairCanOccur(quantity, checked));
        ASSERT_NE(Snapshot(model).picture, Orvanta) << "not exactly one picture visible";
        ASSERT_NO_FATAL_FAILURE(ExpectLayoutOfAFreshClick(Snapshot(model), quantity, checked));
        if (HasFailure()) return;

        const FigureButtons& buttons = FigureButtonsIn(quantity);
        for (std::uint8_t code = 1; code <= 10; ++code) {
            ASSERT_EQ(model.Caption(kFigureButtonByCode[code]), buttons.captions[code - 1]);
            ASSERT_EQ(model.Enabled(kFigureButtonByCode[code]), buttons.enabled[code - 1]);
        }
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(model.Text(kEdits[i]), typed[i]) << "fields keep their text";
        ASSERT_NE(model.Checked(n), model.Checked(t));

        if (acted == Button1) {
            if (window.errors.size() == errorsBefore) {
                ++answers;
                ASSERT_GE(model.Caption(Label8).size(), 40u);
            } else {
                ASSERT_EQ(window.errors.size(), errorsBefore + 1);
                ASSERT_EQ(model.Caption(Label8), label8Before);
                const std::string& message = window.errors.back();
                ASSERT_TRUE(message == "Floating point overflow" ||
                            message == "Invalid floating point operation" ||
                            message.starts_with("В поле «"))
                    << message;
            }
        } else {
            ASSERT_EQ(window.errors.size(), errorsBefore);
        }
        for (const ControlDefinition& def : MainFormControls()) {
            const ControlState& shown = mirror[Index(def.id)];
            const ControlState& held = model[def.id];
            ASSERT_TRUE(shown.caption == held.caption && shown.text == held.text &&
                        shown.visible == held.visible && shown.enabled == held.enabled &&
                        shown.checked == held.checked)
                << def.name << ": a change the observer did not report";
        }
    }
    EXPECT_GT(answers, 100);  // the run exercised the answer path, not only the errors
}

}  // namespace
