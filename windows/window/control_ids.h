// How a program (the end-to-end tests among them) finds the main window and its controls:
// the window classes, and each control's child-window id, 100 + its place in the window design
// (ControlId, form_definition.h). GetDlgItem(main, ControlWindowId(ControlId::Button1)) is
// «Вычислить»; every control is a direct child of the main window.
#pragma once

#include "form_definition.h"

inline constexpr int kFirstControlWindowId = 100;
constexpr int ControlWindowId(ControlId id) {
    return kFirstControlWindowId + static_cast<int>(Index(id));
}

inline constexpr wchar_t kApplicationWindowClass[] = L"TApplication";  // hidden, owns the rest
inline constexpr wchar_t kMainWindowClass[] = L"TOrvanta";
inline constexpr wchar_t kImageWindowClass[] = L"TImage";  // the figure pictures
