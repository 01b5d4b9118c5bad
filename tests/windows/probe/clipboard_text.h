// The clipboard's Unicode text, read and written as a user's other programs do.
#pragma once

#include <optional>
#include <string>

bool SetClipboardText(const std::wstring& text);
std::optional<std::wstring> ClipboardText();  // nothing when the clipboard holds no text
