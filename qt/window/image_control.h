// The image controls of the main window, chosen when a program is linked: the program links
// the figure pictures (orvanta_figure_pictures), the start-up benchmark blank controls in their
// place, so that it can measure what the pictures cost. Exactly one of them defines this.
#pragma once

#include "form_definition.h"

class QWidget;

QWidget* CreateImageControl(const ControlDefinition& control, QWidget* parent);
