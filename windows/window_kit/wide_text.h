// UTF-8, the text of the shared layers, to and from UTF-16, the text of the Windows "W" API.
// Invalid sequences become U+FFFD; neither function throws on bad input.
//   ToWide("Ответ:") == L"Ответ:";  ToUtf8(L"Круг") == "Круг"
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

std::wstring ToWide(std::string_view utf8);
std::string ToUtf8(std::wstring_view utf16);

// A window's text, as WM_GETTEXT gives it.
std::wstring WindowText(HWND window);
