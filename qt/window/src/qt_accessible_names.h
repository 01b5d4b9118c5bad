// Keeps what the accessibility layer reads from the main window's widgets in step with the
// control model: the names and descriptions of accessible_names.h, which label labels which
// control, and a text change event on the answer, so a screen reader can read a new answer
// as it appears.
#pragma once

#include "control_model.h"

class AccessibleWindow;

// Gives every control its name and description, and each row's label its edit (the label's
// buddy). Call once the widgets show the model.
void DescribeControls(const AccessibleWindow& window);

// Call after the widgets show a change the model reported: renames the controls whose name
// follows it, each with a name change event; a new answer also comes as a text change.
void ReportAccessibleChange(const AccessibleWindow& window, ControlId id, Property property);

// Call after each answer written (a repeated one too): a screen reader speaks it as
// "Ответ: 12.5600000000", its heading and its number, wherever the focus is.
void AnnounceAnswer(const AccessibleWindow& window);
