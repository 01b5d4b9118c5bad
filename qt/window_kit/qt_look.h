// The windows' fonts and colours on this desktop.
//
// On a light palette, the one the design is made for, the colours are exactly the design's: the
// fixed ones below, and the window text and button face of the palette. On a dark palette every
// text is drawn in its design colour lightened in its own hue, where it needs it, until it
// stands out more than 4.5:1 from what is behind it (text_contrast.h); and the formula's strip,
// clMenu, takes the palette's base colour, which the styles fill menus with.
#pragma once

#include "form_definition.h"

#include <QColor>
#include <QFont>

class QPalette;

// Colours the desktop has no named counterpart for; fixed, so the window looks the same on every
// light desktop. The button face, the window text and the tooltip colour come from the palette.
inline constexpr QRgb kRed = 0xFF0000;           // clRed
inline constexpr QRgb kGreen = 0x008000;         // clGreen: the author's name
inline constexpr QRgb kMenuColor = 0xFFFFFF;     // clMenu: the strip behind the formula
inline constexpr QRgb kDesktopColor = 0x3A6EA5;  // clBackground: the legend's text

// A text's colour in the design.
enum class Tint { WindowText, Red, Desktop, Green };  // clWindowText, clRed, clBackground, clGreen
// What a label fills its rectangle with.
enum class Backdrop { ButtonFace, Menu };  // clBtnFace, clMenu

// "MS Sans Serif" where installed; otherwise Liberation Sans at pixel sizes whose letters come
// out as wide as the designed texts (the heights follow within a few pixels).
QFont FontFor(FontKind kind);
Tint TintFor(FontKind kind);

// A palette whose window text is lighter than its button face.
bool IsDarkPalette(const QPalette& palette);
QColor BackdropColor(Backdrop backdrop, const QPalette& palette);
// The colour of a text of `tint` in front of `background`.
QColor TextColor(Tint tint, const QColor& background, const QPalette& palette);
