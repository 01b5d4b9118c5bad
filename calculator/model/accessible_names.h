// What the accessibility layer (a screen reader) is told about the main window's controls
// beyond what each widget shows by itself: the pictures by the figure they show and the
// letters they mark, each edit by the caption of its row's label, the formula read as one
// text, the answer without its padding, which label labels which control, and the frame
// each radio button belongs to. Plain C++ over the control model and the window design; the
// Qt layer copies these into the widgets and reports their changes.
#pragma once

#include "control_model.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The figure a picture shows and what its letters mark, in Russian; "" for any other control.
//   PictureName(ControlId::krug) == "Круг, радиус r"
std::string_view PictureName(ControlId picture);

// The name of any control (and of the window, `Orvanta`) in the model's current state:
// Edit1 to Edit4 the caption of Label1 to Label4, the pictures PictureName, for1 the
// ReadableFormula of for1 and for2, labels their caption without the spaces around it (the
// answer's padding, the formula's placing), every other control its caption.
std::string AccessibleName(const ControlModel& model, ControlId id);

// The hint of n and t (the value of π each mode uses); "" for the other controls.
std::string_view AccessibleDescription(ControlId id);

// The controls whose AccessibleName changes when `property` of `changed` does: the control
// itself on a caption change, with the edit of a row whose label it is, and for1 when for2
// changes. Nothing for other properties.
std::vector<ControlId> NamesChangedBy(ControlId changed, Property property);

// The label that names a control on screen: Label1 to Label4 the edits of their rows, "Ответ:"
// (Label5) the answer Label8, "Расчёт идёт по формуле:" (Label6) the formula for1.
std::optional<ControlId> LabelOf(ControlId id);

// The frame a radio button belongs to: its parent frame, or, for a button of the window
// itself (n and t), the frame drawn around it (d). `Orvanta` when no frame holds it.
ControlId GroupFrameOf(ControlId radioButton);
