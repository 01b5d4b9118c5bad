// What the probe reads of another process's windows, through window messages and the window
// manager's own records: no hook and no code in the program under test.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// SendMessageTimeout with a bound: a program that stops answering fails the query, not the probe.
LRESULT SendBounded(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                    bool* answered = nullptr);

std::wstring WindowText(HWND window);  // WM_GETTEXT
std::wstring ClassOf(HWND window);

// Top-level windows, hidden ones included, of process `pid` (0: any) and class `className`
// ("": any), in Z order.
std::vector<HWND> TopLevelWindows(DWORD pid, const std::wstring& className);
// The descendant of `parent` with control id `id`, at any depth; nullptr if none.
HWND DescendantById(HWND parent, int id);
std::vector<HWND> Descendants(HWND parent);

// One line of tab-separated key=value facts: class, text, id, visible, enabled, checked,
// window and client rectangles in screen pixels, owner, parent, process, minimized, maximized,
// styles and the X window under it.
std::string DescribeWindow(HWND window);

// The focused and the active window of the thread that owns `window` (GetGUIThreadInfo), and the
// foreground window.
std::string FocusFacts(HWND window);
