// The clipboard's Unicode text, read and written through `owner`.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Empty when the clipboard holds no text or cannot be opened.
std::wstring ClipboardText(HWND owner);
void CopyToClipboard(HWND owner, std::wstring_view text);
