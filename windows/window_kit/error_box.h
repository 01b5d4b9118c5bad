// The error box of the error display: MessageBoxW with the error icon and OK only, owned by the
// application window `owner`. While it shows, every other enabled top-level window of this
// thread is disabled too (the owner alone would leave a visible window working); after OK they
// are enabled again, the window that was active is activated and the keyboard focus is put back
// where it was.
#pragma once

#include <windows.h>

#include <string_view>

void ShowErrorBox(HWND owner, std::wstring_view caption, std::wstring_view text);
