// A window in the button face colour (clBtnFace) of the desktop's palette, also after the desktop
// changes its palette (switches to its dark style, say).
#pragma once

#include <functional>

class QWidget;

// `recolour`, when given, runs after each change too, for the colours the window sets itself.
void PaintWithButtonFace(QWidget* window, std::function<void()> recolour = {});
