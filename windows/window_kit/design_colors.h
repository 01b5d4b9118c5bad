// The design's colours. The system ones are read from Windows each time, so the user's colour
// scheme, a high-contrast theme included, applies to every text and face; only red (the field
// labels, the formula) and green (the author) are fixed.
#pragma once

#include <windows.h>

inline constexpr COLORREF kClRed = RGB(255, 0, 0);
inline constexpr COLORREF kClGreen = RGB(0, 128, 0);

inline COLORREF ClBtnFace() { return GetSysColor(COLOR_BTNFACE); }        // faces, windows
inline COLORREF ClWindowText() { return GetSysColor(COLOR_WINDOWTEXT); }  // window text
inline COLORREF ClMenu() { return GetSysColor(COLOR_MENU); }              // the formula strip
inline COLORREF ClBackground() { return GetSysColor(COLOR_BACKGROUND); }  // the desktop: legend
inline COLORREF ClInfoBk() { return GetSysColor(COLOR_INFOBK); }          // hints

// Brushes of the system colours; Windows owns them, nothing deletes them.
inline HBRUSH ClBtnFaceBrush() { return GetSysColorBrush(COLOR_BTNFACE); }
inline HBRUSH ClMenuBrush() { return GetSysColorBrush(COLOR_MENU); }
