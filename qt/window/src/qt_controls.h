// Builds one widget of the main window from its design entry: kind, object name, place, size,
// font, colours, caption, cursor and hint. States (shown, enabled, checked, captions that
// change) are applied afterwards from the control model.
#pragma once

#include "form_definition.h"

class QWidget;

QWidget* CreateControl(const ControlDefinition& control, QWidget* parent);
