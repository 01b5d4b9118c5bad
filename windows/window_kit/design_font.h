// The design's fonts on this screen: "MS Sans Serif" (on today's Windows the system maps it to
// Microsoft Sans Serif; Wine draws its own sans serif for it) at the designed pixel heights,
// scaled for the window's resolution by the design's rule (design_scaling.h).
//
//   const DesignScale scale = DesignScaleOf(window);       // {96, 13} on a 96 dpi screen
//   UniqueFont form = CreateFormFont(scale);               // every control without its own font
//   UniqueFont red12 = CreateOwnFont(-16, scale);          // a control's own 12 pt font
//   MoveWindow(control, ScaleLength(480, scale), ...);     // positions and sizes
#pragma once

#include "design_scaling.h"
#include "gdi_handles.h"

#include <windows.h>

inline constexpr wchar_t kDesignFontFace[] = L"MS Sans Serif";

// The resolution `window` is drawn at: GetDpiForWindow where Windows has it (10 1607 and
// later; under Wine the LogPixels setting), else the screen's LOGPIXELSY.
int WindowDpi(HWND window);

// The design's scale at `dpi`: measures the form font's text height there.
DesignScale DesignScaleAt(int dpi);
inline DesignScale DesignScaleOf(HWND window) { return DesignScaleAt(WindowDpi(window)); }

// "MS Sans Serif" of `pixelHeight` (negative: the characters' height without internal leading),
// no style, DEFAULT_CHARSET. Throws std::runtime_error if Windows makes no font.
UniqueFont CreateDesignFont(int pixelHeight);
// The form font: -11 scaled by dpi / 96.
UniqueFont CreateFormFont(DesignScale scale);
// A font a control sets for itself, designed `designHeight` pixels (-11, -13, -16).
UniqueFont CreateOwnFont(int designHeight, DesignScale scale);

// The text height (ascent + descent) of `font`: 13 for the 8 pt form font at 96 dpi.
int TextHeight(HFONT font);
// The width and height of `text` in `font` on one line; an empty text measures as one space.
// The width takes in the ink of the last character beyond its advance (a negative C width, as
// of ")" in some fonts), so that a control of that width clips none of the text.
SIZE TextExtent(HFONT font, const wchar_t* text, int length);
