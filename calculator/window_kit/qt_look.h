// The main window's fonts and colours on this desktop.
#pragma once

#include "form_definition.h"

#include <QColor>
#include <QFont>

// Colours the desktop has no named counterpart for; fixed, so the window looks the same
// everywhere. The button face, the window text and the tooltip colour come from the palette.
inline constexpr QRgb kRed = 0xFF0000;           // clRed
inline constexpr QRgb kMenuColor = 0xFFFFFF;     // clMenu: the strip behind the formula
inline constexpr QRgb kDesktopColor = 0x3A6EA5;  // clBackground: the legend's text

// "MS Sans Serif" where installed; otherwise Liberation Sans at pixel sizes whose letters come
// out as wide as the designed texts (the heights follow within a few pixels).
QFont FontFor(FontKind kind);
QColor TextColorFor(FontKind kind);
QColor ButtonFaceColor();  // clBtnFace: the window and every label but for1
