// Tab and Shift+Tab through the main window, on the control model alone.
#include "focus_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using enum ControlId;

// The tab stops visited from `start`, until the order comes back to it.
std::vector<std::string> Cycle(const ControlModel& model, ControlId start, bool forward) {
    std::vector<std::string> names;
    std::optional<ControlId> at = start;
    // The bound allows one step more than there are controls, so an order that never returns to
    // start ends the loop and fails the comparison instead of hanging the test.
    for (std::size_t i = 0; i <= kControlCount; ++i) {
        at = NextTabStop(model, at, forward);
        if (!at) break;
        names.emplace_back(Definition(*at).name);
        // Tested after the name is stored, so a full cycle ends with the start control itself.
        if (*at == start) break;
    }
    return names;
}

using Names = std::vector<std::string>;

TEST(FocusOrder, TabAtStartVisitsTheDesignedOrderAndComesBack) {
    const ControlModel model;
    // Only r1, n and pr appear from the three radio groups, because an unchecked button is no tab
    // stop. Edit2 to Edit4 are missing since they start hidden.
    EXPECT_EQ(Cycle(model, r1, true),
              (Names{"n", "Button1", "Button2", "Button3", "Edit1", "pr", "r1"}));
    EXPECT_EQ(Cycle(model, r1, false),
              (Names{"pr", "Edit1", "Button3", "Button2", "Button1", "n", "r1"}));
}

TEST(FocusOrder, TheWindowStartsOnTheFirstTabStop) {
    const ControlModel model;
    // With no current focus, going forward gives the first stop and going backward the last.
    EXPECT_EQ(NextTabStop(model, std::nullopt, true), r1);
    EXPECT_EQ(NextTabStop(model, std::nullopt, false), pr);
}

TEST(FocusOrder, ARadioButtonIsATabStopExactlyWhileChecked) {
    ControlModel model;
    EXPECT_TRUE(IsTabStop(model, n));
    EXPECT_FALSE(IsTabStop(model, t));
    // Checking t must also uncheck n, which is why n stops being a tab stop without a call of its
    // own.
    model.SetChecked(t, true);
    EXPECT_FALSE(IsTabStop(model, n));
    EXPECT_TRUE(IsTabStop(model, t));
    model.SetChecked(r6, true);
    model.SetChecked(ob, true);
    EXPECT_EQ(Cycle(model, r6, true),
              (Names{"t", "Button1", "Button2", "Button3", "Edit1", "ob", "r6"}));
}

TEST(FocusOrder, HiddenAndDisabledControlsAndFramesAreSkipped) {
    ControlModel model;
    model.SetVisible(Edit1, false);
    model.SetVisible(Edit3, true);
    model.SetVisible(Edit4, true);
    model.SetEnabled(Button2, false);
    // Edit2 is absent although nothing here hides it: it is already hidden at the start.
    EXPECT_EQ(Cycle(model, r1, true),
              (Names{"n", "Button1", "Button3", "Edit3", "Edit4", "pr", "r1"}));
    for (ControlId frame : {c, d, GroupBox1})
        EXPECT_FALSE(IsTabStop(model, frame));
    // A checked button inside a disabled frame cannot take the focus either.
    model.SetEnabled(c, false);
    // r1 itself is still enabled and checked; only its frame c was disabled, so the check has to
    // take the parent into account.
    EXPECT_FALSE(CanFocus(model, r1));
    EXPECT_FALSE(IsTabStop(model, r1));
}

TEST(FocusOrder, TabFromAFrameOrAnUncheckedButtonGoesOnFromItsPlace) {
    const ControlModel model;
    EXPECT_EQ(NextTabStop(model, d, true), n);  // the arrows can leave the focus on d
    // Going back from d passes over the unchecked figure buttons r9 to r2 and lands on r1.
    EXPECT_EQ(NextTabStop(model, d, false), r1);
    EXPECT_EQ(NextTabStop(model, c, true), r1);
    EXPECT_EQ(NextTabStop(model, r2, true), n);          // r2 focused by the mouse, not checked
    EXPECT_EQ(NextTabStop(model, GroupBox1, true), pr);  // its own checked button comes next
    EXPECT_EQ(NextTabStop(model, GroupBox1, false), Edit1);
}

TEST(FocusOrder, LabelsAndPicturesNeverTakeTheFocus) {
    const ControlModel model;
    for (const ControlDefinition& control : MainFormControls()) {
        const bool passive =
            control.kind == ControlKind::Label || control.kind == ControlKind::Image;
        // Visibility and enabled state come from the design, which matches a fresh model. A label
        // or picture must be refused even when it is both visible and enabled.
        EXPECT_EQ(CanFocus(model, control.id), !passive && control.visible && control.enabled)
            << control.name;
    }
}

TEST(FocusOrder, TheSequenceNestsEachFramesButtonsByTheirTabOrder) {
    Names names;
    for (ControlId id : TabSequence())
        names.emplace_back(Definition(id).name);
    // The sequence lists every candidate, including hidden edits and unchecked buttons. r10 stands
    // between r6 and r7, so the tab order differs from the code order.
    EXPECT_EQ(names, (Names{"c",         "r1",      "r2",      "r3",    "r4",    "r5",    "r6",
                            "r10",       "r7",      "r8",      "r9",    "d",     "n",     "t",
                            "Button1",   "Button2", "Button3", "Edit1", "Edit2", "Edit3", "Edit4",
                            "GroupBox1", "pr",      "pl",      "ob"}));
}

TEST(FocusOrder, NoTabStopLeavesTheFocusWhereItIs) {
    ControlModel model;
    // Disabling the frames is enough to take out the radio buttons inside them; the edits not
    // listed below are hidden already.
    for (ControlId id : {c, d, GroupBox1})
        model.SetEnabled(id, false);
    for (ControlId id : {n, t, Button1, Button2, Button3, Edit1})
        model.SetEnabled(id, false);
    EXPECT_EQ(NextTabStop(model, std::nullopt, true), std::nullopt);
}

}  // namespace
