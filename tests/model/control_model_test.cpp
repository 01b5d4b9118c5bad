// The radio-button rules, the observer, the error path and the arrow keys of the control model,
// with handlers of the tests' own.
#include "control_model.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using enum ControlId;
using Write = std::pair<ControlId, Property>;

// A control model whose observer, error display and logged clicks append to vectors, so tests can
// compare both content and order. The callbacks capture this, so an instance must stay where it
// was built and not be copied or moved.
struct RecordingModel {
    ControlModel model;
    std::vector<Write> writes;
    std::vector<std::string> errors;
    std::vector<std::string> events;

    RecordingModel() {
        model.SetObserver([this](ControlId id, Property p) { writes.emplace_back(id, p); });
        model.SetErrorDisplay([this](const std::string& m) { errors.push_back(m); });
    }
    // Binds a handler that records the control's design name, which is why expected events are
    // strings such as "r1".
    void Log(ControlId id) {
        model.BindOnClick(id, [this, id] { events.emplace_back(Definition(id).name); });
    }
};

TEST(RadioGroups, CheckingMarksTheButtonUnchecksItsGroupThenRunsOnClick) {
    RecordingModel m;
    // Starts false, so the test also fails if the handler is not run at all.
    bool sawFinalState = false;
    m.model.BindOnClick(r3, [&] {
        // pr and n are checked from the start in the two other groups and must still be so, while
        // r1 must already have given way to r3.
        sawFinalState = m.model.Checked(r3) && !m.model.Checked(r1) && m.model.Checked(pr) &&
                        m.model.Checked(n);
    });
    m.model.SetChecked(r3, true);
    EXPECT_TRUE(sawFinalState);
    // The order is part of the rule: the new button is reported first, then the one it replaced.
    EXPECT_EQ(m.writes, (std::vector<Write>{{r3, Property::Checked}, {r1, Property::Checked}}));
}

TEST(RadioGroups, TheThreeGroupsNeverAffectEachOther) {
    RecordingModel m;
    m.model.Click(pl);
    m.model.Click(t);
    m.model.Click(r4);
    for (ControlId on : {pl, t, r4})
        EXPECT_TRUE(m.model.Checked(on)) << Definition(on).name;
    // The three checked above and these twelve are all the radio buttons. pr, n and r1, checked at
    // the start, have each lost their mark to a button of their own group.
    for (ControlId off : {pr, ob, n, r1, r2, r3, r5, r6, r7, r8, r9, r10})
        EXPECT_FALSE(m.model.Checked(off)) << Definition(off).name;
}

TEST(RadioGroups, OnClickRunsOnlyOnTheWayFromUncheckedToChecked) {
    RecordingModel m;
    m.Log(r1);
    m.Log(r2);
    m.model.SetChecked(r1, true);   // already checked
    m.model.Click(r1);              // already checked
    // Leaves the group with no button checked. That makes the next SetChecked(r1, true) a real
    // change, which runs OnClick.
    m.model.SetChecked(r1, false);  // unchecking
    EXPECT_TRUE(m.events.empty());
    m.model.SetChecked(r1, true);
    m.model.Click(r2);
    // r2 is already checked by now, so this click adds nothing and the log stays at "r1", "r2".
    m.model.Click(r2);
    EXPECT_EQ(m.events, (std::vector<std::string>{"r1", "r2"}));
}

TEST(RadioGroups, CaptionAndEnabledChangesRunNothingAndCheckNothing) {
    RecordingModel m;
    m.Log(r2);
    m.model.SetCaption(r2, "Куб");
    m.model.SetEnabled(r2, false);
    m.model.SetEnabled(r2, true);
    EXPECT_TRUE(m.events.empty());
    EXPECT_FALSE(m.model.Checked(r2));
    EXPECT_TRUE(m.model.Checked(r1));
}

TEST(RadioGroups, ADisabledButtonIsCheckedFromCodeButNotByAClick) {
    RecordingModel m;
    m.Log(r9);
    // r9 is disabled in the start state, so the click changes nothing. SetChecked below does not
    // look at Enabled, and it unchecks r1 and runs OnClick as usual.
    m.model.Click(r9);
    EXPECT_FALSE(m.model.Checked(r9));
    EXPECT_TRUE(m.events.empty());
    m.model.SetChecked(r9, true);
    EXPECT_TRUE(m.model.Checked(r9));
    EXPECT_FALSE(m.model.Checked(r1));
    EXPECT_EQ(m.events, std::vector<std::string>{"r9"});
}

TEST(RadioGroups, HandlerCheckingAnotherButtonRunsItNestedBeforeGoingOn) {
    RecordingModel m;
    m.model.BindOnClick(ob, [&] {
        m.events.emplace_back("ob begins");
        // Runs r9's handler inside this call, not after ob's handler has returned, so "r9" is
        // logged between the two lines of ob.
        m.model.SetChecked(r9, true);
        m.events.emplace_back("ob ends");
    });
    m.model.BindOnClick(r9, [&] { m.events.emplace_back("r9"); });
    m.model.Click(ob);
    EXPECT_EQ(m.events, (std::vector<std::string>{"ob begins", "r9", "ob ends"}));
}

TEST(Buttons, EveryPressRunsOnClickOnce) {
    RecordingModel m;
    m.Log(Button1);
    m.model.Click(Button1);
    m.model.Click(Button1);
    EXPECT_EQ(m.events, (std::vector<std::string>{"Button1", "Button1"}));
}

TEST(Buttons, HiddenOrDisabledControlsIgnoreClicks) {
    RecordingModel m;
    m.Log(Button1);
    m.model.SetEnabled(Button1, false);
    m.model.Click(Button1);
    // Enabled again before hiding, so that the second click is stopped by invisibility alone.
    m.model.SetEnabled(Button1, true);
    m.model.SetVisible(Button1, false);
    m.model.Click(Button1);
    EXPECT_TRUE(m.events.empty());
}

TEST(Observer, TheWindowItselfIsNoControlAndWritesToItAreIgnored) {
    RecordingModel m;
    m.model.SetCaption(Orvanta, "x");
    m.model.SetVisible(Orvanta, false);
    m.model.SetChecked(Orvanta, true);
    // Were this handler ever run, its exception would land in m.errors, which must be empty at the
    // end.
    m.model.BindOnClick(Orvanta, [] { throw std::runtime_error("ran"); });
    m.model.Click(Orvanta);
    // With no control to start from, the arrow target is the id passed in.
    EXPECT_EQ(m.model.ArrowTarget(Orvanta, true), Orvanta);
    EXPECT_TRUE(m.writes.empty());
    EXPECT_TRUE(m.errors.empty());
}

TEST(Observer, ReportsEachChangedPropertyOnceAndUnchangedWritesNever) {
    RecordingModel m;
    // This and the next four writes repeat values the controls already have, so none of them may
    // reach the observer.
    m.model.SetCaption(Label1, "Радиус (R)");  // as designed
    m.model.SetVisible(krug, true);
    m.model.SetEnabled(r1, true);
    m.model.SetText(Edit1, "");
    m.model.SetChecked(n, true);
    EXPECT_TRUE(m.writes.empty());

    m.model.SetCaption(Label1, "");
    m.model.SetVisible(krug, false);
    m.model.SetEnabled(r7, true);
    m.model.SetText(Edit3, "7");
    // Four real changes give four reports, in the order written and each with the property that
    // changed.
    EXPECT_EQ(m.writes, (std::vector<Write>{{Label1, Property::Caption},
                                            {krug, Property::Visible},
                                            {r7, Property::Enabled},
                                            {Edit3, Property::Text}}));
    EXPECT_EQ(m.model.Text(Edit3), "7");
}

TEST(ErrorPath, AnErrorEscapingAHandlerIsShownAndTheStateReachedStays) {
    RecordingModel m;
    m.model.BindOnClick(Button1, [&] {
        // Written before the throw and not rolled back: the model keeps what a handler did up to
        // its error.
        m.model.SetCaption(Label8, "partial");
        throw std::runtime_error("Floating point overflow");
    });
    m.model.Click(Button1);
    EXPECT_EQ(m.errors, std::vector<std::string>{"Floating point overflow"});
    EXPECT_EQ(m.model.Caption(Label8), "partial");

    // An int carries no message, so only the number of errors is checked: the one from Button1 and
    // this one.
    m.model.BindOnClick(Button2, [] { throw 42; });  // not even a std::exception escapes
    m.model.Click(Button2);
    EXPECT_EQ(m.errors.size(), 2u);
}

TEST(ErrorPath, ANestedErrorAbandonsTheOuterHandlerAndIsShownOnce) {
    RecordingModel m;
    bool outerWentOn = false;
    m.model.BindOnClick(pl, [&] {
        // r2's handler throws inside this call. The exception passes through SetChecked and ends
        // pl's handler, so the next line is not reached, and the click on pl shows the error once.
        // Both marks were set before their handlers ran and therefore stay.
        m.model.SetChecked(r2, true);
        outerWentOn = true;
    });
    m.model.BindOnClick(r2, [] { throw std::runtime_error("Invalid floating point operation"); });
    m.model.Click(pl);
    EXPECT_FALSE(outerWentOn);
    EXPECT_EQ(m.errors, std::vector<std::string>{"Invalid floating point operation"});
    EXPECT_TRUE(m.model.Checked(pl));
    EXPECT_TRUE(m.model.Checked(r2));
}

// Uses a plain ControlModel because RecordingModel's display does not throw.
TEST(ErrorPath, ADisplayThatThrowsDoesNotEscapeClick) {
    ControlModel model;
    model.SetErrorDisplay([](const std::string&) { throw std::runtime_error("no display"); });
    model.BindOnClick(Button1, [] { throw std::runtime_error("boom"); });
    EXPECT_NO_THROW(model.Click(Button1));
}

// One arrow key press: the clicks prepare the state, forward is true for down and false for up,
// and target is where the focus should go.
struct ArrowCase {
    const char* name;
    std::vector<ControlId> clicks;  // from the start state
    ControlId focused;
    bool forward;
    ControlId target;
};

void PrintTo(const ArrowCase& c, std::ostream* out) { *out << c.name; }

class ArrowKeys : public testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowKeys, MoveToTheNextEnabledVisibleSiblingInTabOrder) {
    ControlModel model;
    for (ControlId id : GetParam().clicks)
        model.Click(id);
    // ArrowTarget only answers where the focus would go; focused is passed in, so nothing needs to
    // be focused first.
    EXPECT_EQ(model.ArrowTarget(GetParam().focused, GetParam().forward), GetParam().target);
}

// The order is a ring. r7 comes after r10 and is disabled at the start, so down from r10 passes it
// and wraps to r1, and up from r1 passes it to reach r10. Siblings are not only radio buttons of
// one group: down from t leads to Button1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowKeys,
    testing::Values(ArrowCase{"down_from_circle_to_square", {}, r1, true, r2},
                    ArrowCase{"up_from_circle_wraps_past_disabled_to_rhombus", {}, r1, false, r10},
                    ArrowCase{"down_from_rhombus_wraps_to_circle", {}, r10, true, r1},
                    ArrowCase{"up_from_perimeter_wraps_to_volume", {}, pr, false, ob},
                    ArrowCase{"down_from_exact_to_compute", {}, ControlId::t, true, Button1},
                    ArrowCase{"up_from_approximate_to_the_frame", {}, n, false, d},
                    ArrowCase{"down_from_compute_skips_hidden_fields", {}, Button3, true, Edit1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArrowKeys, DisabledAndHiddenSiblingsArePassedOver) {
    ControlModel model;
    // Enabling r7 puts it back in the ring, so down from r10 now stops there instead of wrapping
    // to r1.
    model.SetEnabled(r7, true);
    EXPECT_EQ(model.ArrowTarget(r10, true), r7);
    model.SetEnabled(r2, false);
    EXPECT_EQ(model.ArrowTarget(r1, true), r3);
    // Visibility counts in the same way: once Edit2 is shown, it is the next stop after Edit1.
    model.SetVisible(Edit2, true);
    EXPECT_EQ(model.ArrowTarget(Edit1, true), Edit2);
}

}  // namespace
