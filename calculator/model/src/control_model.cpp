/*
 * Holds the state of the controls and passes changes on in two ways: a write that alters a value
 * is stored and then reported to the observer, and a click or a newly checked radio button runs
 * the bound handler. Click is the entry for user input and catches what handlers throw; SetChecked
 * called directly lets exceptions through to its caller. Handlers may write to the model while
 * they run, so calls can nest.
 */
#include "control_model.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace {

// `Orvanta`, the window itself, names a parent but is no control of the model.
bool IsControl(ControlId id) { return Index(id) < kControlCount; }

bool IsRadioButton(ControlId id) {
    return IsControl(id) && Definition(id).kind == ControlKind::RadioButton;
}

}  // namespace

// Edits start with empty text, since the design has no column for it.
ControlModel::ControlModel() {
    for (const ControlDefinition& def : MainFormControls()) {
        ControlState& state = controls_[Index(def.id)];
        state.caption = def.caption;
        state.visible = def.visible;
        state.enabled = def.enabled;
        state.checked = def.checked;
    }
}

void ControlModel::Notify(ControlId id, Property property) {
    if (observer_) observer_(id, property);
}

template <class Value, class Member>
void ControlModel::Assign(ControlId id, Member ControlState::*member, const Value& value,
                          Property property) {
    if (!IsControl(id)) return;
    Member& current = controls_[Index(id)].*member;
    // Writing an equal value stops here, so the observer hears of real changes only and repeated
    // writes cost no update.
    if (current == value) return;
    current = value;
    // The report follows the store, so an observer that reads the model back sees the new value.
    Notify(id, property);
}

void ControlModel::SetCaption(ControlId id, std::string_view caption) {
    Assign(id, &ControlState::caption, caption, Property::Caption);
}

void ControlModel::SetVisible(ControlId id, bool visible) {
    Assign(id, &ControlState::visible, visible, Property::Visible);
}

void ControlModel::SetEnabled(ControlId id, bool enabled) {
    Assign(id, &ControlState::enabled, enabled, Property::Enabled);
}

void ControlModel::SetText(ControlId id, std::string_view text) {
    Assign(id, &ControlState::text, text, Property::Text);
}

void ControlModel::SetCheckedFlag(ControlId id, bool checked) {
    Assign(id, &ControlState::checked, checked, Property::Checked);
}

void ControlModel::SetChecked(ControlId id, bool checked) {
    if (!IsRadioButton(id)) return;
    if (!checked) {
        // Unchecking picks no replacement, so the group may be left with no button checked.
        SetCheckedFlag(id, false);
        return;
    }
    if (Checked(id)) return;
    // The flag is set before the handler runs, so a handler that checks its own button again
    // returns at the test above instead of recursing. While the siblings are being cleared, the
    // observer can briefly see two checked buttons in the group.
    SetCheckedFlag(id, true);
    const ControlId parent = Definition(id).parent;
    for (const ControlDefinition& sibling : MainFormControls())
        if (sibling.id != id && sibling.parent == parent &&
            sibling.kind == ControlKind::RadioButton)
            SetCheckedFlag(sibling.id, false);
    // Running last lets the handler see the group settled, with this button alone checked. If it
    // throws, the flags stay as they are now.
    RunOnClick(id);
}

void ControlModel::RunOnClick(ControlId id) {
    // A copy, so that a handler rebinding its own control cannot destroy what is running.
    if (std::function<void()> handler = onClick_[Index(id)]) handler();
}

void ControlModel::Click(ControlId id) {
    if (!IsControl(id)) return;
    const ControlState& state = controls_[Index(id)];
    // Only the control's own flags are tested here, not those of the frame around it.
    if (!state.visible || !state.enabled) return;
    try {
        switch (Definition(id).kind) {
            case ControlKind::RadioButton: SetChecked(id, true); break;
            case ControlKind::Button: RunOnClick(id); break;
            default: break;
        }
    } catch (const std::exception& error) {
        ShowError(error.what());
    } catch (...) {
        ShowError("Unknown error");
    }
}

void ControlModel::ShowError(const std::string& message) noexcept {
    try {
        if (errorDisplay_) {
            errorDisplay_(message);
            return;
        }
    } catch (...) {
        // The display failing must not take the program down; fall through to stderr.
    }
    std::fprintf(stderr, "%s\n", message.c_str());
}

// Example: from r10 (tab order 6) going forward with r7 to r9 disabled, r1 is at 0 - 6 + 51 = 45
// and r2 at 1 - 6 + 51 = 46, so the focus wraps to r1.
ControlId ControlModel::ArrowTarget(ControlId focused, bool forward) const {
    if (!IsControl(focused)) return focused;
    const ControlDefinition& from = Definition(focused);
    if (from.tabOrder < 0) return focused;
    // The sibling reached first, going round the tab order from `focused`: the smallest
    // distance (tabOrder - from) modulo the number of tab orders.
    ControlId best = focused;
    int bestDistance = 0;
    // The round only has to exceed the largest difference between two tab orders, so that wrapped
    // controls rank behind those straight ahead; the number of controls is ample.
    constexpr int kRound = static_cast<int>(kControlCount);
    for (const ControlDefinition& def : MainFormControls()) {
        if (def.id == focused || def.parent != from.parent || def.tabOrder < 0) continue;
        if (!Visible(def.id) || !Enabled(def.id)) continue;
        int distance = forward ? def.tabOrder - from.tabOrder : from.tabOrder - def.tabOrder;
        if (distance < 0) distance += kRound;
        // best still equal to focused means no candidate yet, so the first one is taken whatever
        // its distance.
        if (best == focused || distance < bestDistance) {
            best = def.id;
            bestDistance = distance;
        }
    }
    return best;
}

void ControlModel::BindOnClick(ControlId id, std::function<void()> handler) {
    if (!IsControl(id)) return;
    // This replaces the earlier handler; an empty function unbinds the control, and RunOnClick
    // then does nothing.
    onClick_[Index(id)] = std::move(handler);
}

void ControlModel::SetErrorDisplay(ErrorDisplay display) { errorDisplay_ = std::move(display); }

void ControlModel::SetObserver(PropertyObserver observer) { observer_ = std::move(observer); }
