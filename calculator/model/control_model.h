// An in-memory model of the main window's control properties (Caption, Visible, Enabled,
// Checked and the edits' Text) with the window system's radio-button rules. The handlers work
// on it alone; the Qt window shows it and feeds it clicks and keys.
#pragma once

#include "form_definition.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

enum class Property : std::uint8_t { Caption, Visible, Enabled, Checked, Text };

struct ControlState {
    std::string caption;  // labels, buttons, radio buttons and frames
    std::string text;     // edits
    bool visible = true;
    bool enabled = true;
    bool checked = false;
};

// Shows a message to the user (the error display adds the closing period).
using ErrorDisplay = std::function<void(const std::string& message)>;
using PropertyObserver = std::function<void(ControlId, Property)>;

class ControlModel {
public:
    ControlModel();  // the designed start state of every control; no handler bound
    // Every id but `Orvanta` (the window, not a control) is a control; the writes, Click,
    // ArrowTarget and BindOnClick ignore `Orvanta`, the getters must not be given it.

    const ControlState& operator[](ControlId id) const { return controls_[Index(id)]; }
    const std::string& Caption(ControlId id) const { return (*this)[id].caption; }
    const std::string& Text(ControlId id) const { return (*this)[id].text; }
    bool Visible(ControlId id) const { return (*this)[id].visible; }
    bool Enabled(ControlId id) const { return (*this)[id].enabled; }
    bool Checked(ControlId id) const { return (*this)[id].checked; }

    // Writes. Each one that changes a value is reported to the observer; none runs a handler.
    void SetCaption(ControlId id, std::string_view caption);
    void SetVisible(ControlId id, bool visible);
    void SetEnabled(ControlId id, bool enabled);
    void SetText(ControlId id, std::string_view text);  // the user typing into an edit

    // Checking an unchecked radio button, from code or by the user, works on a disabled one too:
    // it unchecks the other buttons of its group (same parent) and then runs its OnClick to
    // completion before returning, nested inside whoever called. Checking a checked button and
    // unchecking run nothing. Controls other than radio buttons ignore it.
    void SetChecked(ControlId id, bool checked);

    // A mouse click, or Space/Enter on the focused control. Ignored on a hidden or disabled
    // control. A radio button becomes checked (as above); a button runs its OnClick once.
    // An error escaping the handler goes to the error display and the program goes on.
    void Click(ControlId id);

    // The arrow keys outside an edit: the next (forward: Right, Down) or previous (Left, Up)
    // control in tab order with the same parent as `focused` that is visible and enabled,
    // wrapping at the ends; `focused` itself when there is none. When the result is a radio
    // button, the window moves the focus there and calls Click on it.
    ControlId ArrowTarget(ControlId focused, bool forward) const;

    void BindOnClick(ControlId id, std::function<void()> handler);
    // Without a display set, messages go to stderr.
    void SetErrorDisplay(ErrorDisplay display);
    // Called after each write that changed a value, once per control and property.
    void SetObserver(PropertyObserver observer);

private:
    void Notify(ControlId id, Property property);
    // Writes one property of a control and reports it, when the value changes.
    template <class Value, class Member>
    void Assign(ControlId id, Member ControlState::*member, const Value& value, Property property);
    void SetCheckedFlag(ControlId id, bool checked);
    void RunOnClick(ControlId id);
    void ShowError(const std::string& message) noexcept;

    std::array<ControlState, kControlCount> controls_;
    std::array<std::function<void()>, kControlCount> onClick_;
    ErrorDisplay errorDisplay_;
    PropertyObserver observer_;
};
