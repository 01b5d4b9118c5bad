// Tab and Shift+Tab in the main window: which control takes the keyboard focus next. Plain C++
// over the control model and the window design, so the order can be checked without a window.
#pragma once

#include "control_model.h"

#include <optional>
#include <vector>

// Every control that can hold the focus, in tab order: the window's own controls by TabOrder,
// each frame followed by its buttons in theirs. Labels and pictures never take the focus.
const std::vector<ControlId>& TabSequence();

// Shown and enabled, and so is every frame around it.
bool CanFocus(const ControlModel& model, ControlId id);

// Whether Tab stops at the control now: a radio button exactly while it is checked, a button or
// an edit by its designed TabStop; never a frame. Hidden and disabled controls are skipped.
bool IsTabStop(const ControlModel& model, ControlId id);

// The tab stop after (forward) or before `from` in TabSequence(), wrapping at the ends; `from`
// need not be a tab stop itself (a frame the arrow keys moved to). Without `from` the first
// (or last) tab stop. Empty when no control is a tab stop.
// At start: r1 -> n -> Button1 -> Button2 -> Button3 -> Edit1 -> pr -> r1.
std::optional<ControlId> NextTabStop(const ControlModel& model, std::optional<ControlId> from,
                                     bool forward);
