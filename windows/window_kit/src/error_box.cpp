#include "error_box.h"

#include "thread_windows.h"

#include <string>

void ShowErrorBox(HWND owner, std::wstring_view caption, std::wstring_view text) {
    // A control that holds the mouse would otherwise stay pressed under the box.
    if (HWND capture = GetCapture()) SendMessageW(capture, WM_CANCELMODE, 0, 0);
    const ActivationState before = CurrentActivation();
    {
        const DisabledThreadWindows disabled(owner);
        MessageBoxW(owner, std::wstring(text).c_str(), std::wstring(caption).c_str(),
                    MB_OK | MB_ICONERROR);
    }
    RestoreActivation(before, nullptr);
}
